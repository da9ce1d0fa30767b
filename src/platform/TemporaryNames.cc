/*
 * Writes and reads back the names of temporary files, and looks up in /proc when a process
 * started. TemporaryNameTemplate and ReadTemporaryName must agree on one layout, so a change to
 * either needs the same change in the other. The reader works backwards because the target may
 * itself hold dots and dashes, while the parts after it cannot.
 */
#include "platform/TemporaryNames.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <string>

namespace kirvo {

namespace {

// The characters mkstemp puts in place of the six X.
constexpr std::size_t kUniqueLength = 6;

bool IsUniqueCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

template <typename Number>
std::optional<Number> DecimalNumber(std::string_view digits) {
  // 20 digits are enough for the largest 64-bit value. A leading zero is refused because
  // std::to_string never writes one, so "007" cannot come from the template.
  if (digits.empty() || digits.size() > 20 || (digits.size() > 1 && digits[0] == '0'))
    return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string TemporaryNameTemplate(std::string_view target) {
  const pid_t pid = getpid();
  const std::optional<ProcessStart> start = StartOfProcess(pid);
  return "." + std::string(target) + "." + std::to_string(pid) + "-" +
         std::to_string(start ? start->ticks : 0) + ".XXXXXX";
}

// For ".GOOD.OUT.4711-88207.a9X2bQ" the start is 88207, the last dot before the pid is at index 9,
// and the 8 characters from index 1 are the target, "GOOD.OUT".
std::optional<TemporaryName> ReadTemporaryName(std::string_view name) {
  // From the end: ".<unique>", "-<start>", ".<pid>", then the target after the leading dot.
  if (name.size() < kUniqueLength + 1 || name[0] != '.') return std::nullopt;
  const std::string_view unique = name.substr(name.size() - kUniqueLength);
  for (char c : unique)
    if (!IsUniqueCharacter(c)) return std::nullopt;
  // The length check above leaves at least one character here, so back() has something to read.
  name.remove_suffix(kUniqueLength);
  if (name.back() != '.') return std::nullopt;
  name.remove_suffix(1);
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<uint64_t> start = DecimalNumber<uint64_t>(name.substr(dash + 1));
  name = name.substr(0, dash);
  const std::size_t dot = name.rfind('.');
  if (!start || dot == std::string_view::npos || dot < 2) return std::nullopt;
  const std::optional<pid_t> pid = DecimalNumber<pid_t>(name.substr(dot + 1));
  // A signed pid lets from_chars accept a minus sign, so the sign is checked here.
  if (!pid || *pid <= 0) return std::nullopt;
  return TemporaryName{std::string(name.substr(1, dot - 1)), TemporaryOwner{*pid, *start}};
}

std::optional<ProcessStart> StartOfProcess(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char buffer[1024];
  const ssize_t n = read(fd, buffer, sizeof buffer - 1);
  close(fd);
  if (n <= 0) return std::nullopt;
  // "pid (command) state ppid ...": the command may hold spaces and parentheses, so the
  // fields are counted from the last ")"; the state is field 3, the start time field 22.
  const std::string_view stat(buffer, static_cast<std::size_t>(n));
  const std::size_t closing = stat.rfind(')');
  if (closing == std::string_view::npos) return std::nullopt;
  std::string_view rest = stat.substr(closing + 1);
  ProcessStart start;
  // `rest` begins just after the command, so the first value met is field 3. A line that runs out
  // before field 22 gives nothing, not a partial answer.
  for (int field = 3; field <= 22; ++field) {
    const std::size_t begin = rest.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(begin);
    // The last value may have no space after it; find then gives npos, and the minimum takes the
    // rest of the text.
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view value = rest.substr(0, end);
    if (field == 3) start.ended = value == "Z" || value == "X";
    if (field == 22) {
      const std::optional<uint64_t> ticks = DecimalNumber<uint64_t>(value);
      if (!ticks) return std::nullopt;
      start.ticks = *ticks;
    }
    rest.remove_prefix(end);
  }
  return start;
}

}  // namespace kirvo
