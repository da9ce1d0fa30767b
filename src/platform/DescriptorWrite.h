#pragma once
// Every byte to an open descriptor, for the sinks of the files the program writes.
#include <optional>
#include <string>
#include <string_view>

namespace kirvo {

// Goes on after an interrupted or partial write; the reason when the bytes cannot all be
// written (a write that takes nothing counts as a full disk).
std::optional<std::string> WriteAllTo(int fd, std::string_view bytes);

}  // namespace kirvo
