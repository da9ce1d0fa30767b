/*
 * Reads the system's available memory from /proc/meminfo and shortens it to a figure for a narrow
 * box. A missing file, key or number travels as nullopt up to MemoryFigure, which turns it into a
 * word.
 */
#include "model/AvailableMemory.h"

#include <fstream>
#include <sstream>

namespace kirvo {

namespace {
constexpr uint64_t kFitsInBox = 999'999'999;
}

std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  auto at = meminfo.find(kKey);
  if (at == std::string_view::npos) return std::nullopt;
  std::size_t i = at + kKey.size();
  while (i < meminfo.size() && meminfo[i] == ' ') ++i;
  uint64_t kb = 0;
  std::size_t digits = 0;
  for (; i < meminfo.size() && meminfo[i] >= '0' && meminfo[i] <= '9' && digits < 18; ++i) {
    kb = kb * 10 + static_cast<uint64_t>(meminfo[i] - '0');
    ++digits;
  }
  // A key without a number after it is unknown, not zero bytes free.
  if (digits == 0) return std::nullopt;
  return kb * 1024;
}

std::optional<uint64_t> AvailableMemoryBytes() {
  std::ifstream in("/proc/meminfo");
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseMemAvailable(text.str());
}

const std::string& MemoryGauge::Figure() {
  const auto now = std::chrono::steady_clock::now();
  // An empty figure means none was taken yet; MemoryFigure never returns one.
  if (figure_.empty() || now - taken_ > std::chrono::milliseconds(200)) {
    figure_ = MemoryFigure(AvailableMemoryBytes());
    taken_ = now;
  }
  return figure_;
}

std::string MemoryFigure(std::optional<uint64_t> bytes) {
  if (!bytes) return "unknown";
  uint64_t n = *bytes;
  if (n <= kFitsInBox) return std::to_string(n);
  n /= 1024;
  // The suffix takes one of the 9 places, so only 8 digits are left: 17179869184 bytes are too
  // long and show as "16777216K".
  if (n <= kFitsInBox / 10) return std::to_string(n) + "K";
  n /= 1024;
  if (n <= kFitsInBox / 10) return std::to_string(n) + "M";
  return "99999999M";
}

}  // namespace kirvo
