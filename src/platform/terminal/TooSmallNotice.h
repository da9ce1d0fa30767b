#pragma once
// What the real terminal shows while its window is smaller than the 80x25 screen.
#include <string>

namespace kirvo {

// The bytes that clear a terminal of this size and ask, in words wrapped to its width, for a
// larger window.
std::string TooSmallNotice(int columns, int rows);

}  // namespace kirvo
