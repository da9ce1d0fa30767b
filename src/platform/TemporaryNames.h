#pragma once
// The names of the hidden temporary files a save writes beside its target. Each carries the
// process that writes it, by its pid and the time it started (a pid alone may be given to
// another process once the first has gone), so that a later run can tell whether the run
// that left a temporary file behind is still alive: ".GOOD.OUT.4711-88207.a9X2bQ".
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kirvo {

// The process that writes a temporary file. A start of 0 is a start that could not be told.
struct TemporaryOwner {
  pid_t pid = 0;
  uint64_t start = 0;
};

// A mkstemp template for a temporary file of this process beside `target`.
std::string TemporaryNameTemplate(std::string_view target);

// The writer of a temporary file of that form and the target it was for; nothing for any
// other name.
struct TemporaryName {
  std::string target;
  TemporaryOwner owner;
};
std::optional<TemporaryName> ReadTemporaryName(std::string_view fileName);

// When the process of this pid started, in clock ticks since the system started, and whether
// it has ended (and waits only to be reaped); nothing when it cannot be told.
struct ProcessStart {
  uint64_t ticks = 0;
  bool ended = false;
};
std::optional<ProcessStart> StartOfProcess(pid_t pid);

}  // namespace kirvo
