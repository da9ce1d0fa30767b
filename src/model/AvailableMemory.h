#pragma once
// The free memory figure of the makeup loading screen. The program's heap has no fixed size,
// so the figure is the memory the system can still give the process (MemAvailable).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kirvo {

// Bytes the system reports available, if it reports it.
std::optional<uint64_t> AvailableMemoryBytes();

// The figure as the Memory box shows it, in at most 9 characters: bytes while they fit, else
// kilobytes ("K") or megabytes ("M"); "unknown" when the system says nothing.
std::string MemoryFigure(std::optional<uint64_t> bytes);

// The figure for a run of progress lines: asking the system for every one of thousands of
// rules would cost more than loading them, so it is asked again only after a while.
class MemoryGauge {
 public:
  const std::string& Figure();

 private:
  std::string figure_;
  std::chrono::steady_clock::time_point taken_{};
};

// Parses the "MemAvailable:" line of a /proc/meminfo text.
std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo);

}  // namespace kirvo
