#pragma once
// The table of the number picker: the codes that may be typed, each beside its character, in
// columns. A code that another picker offers is left out of it.
#include <string>

namespace kirvo {

inline constexpr int kCodeTableLines = 16;
inline constexpr int kCodeTableBoxWidth = 79;  // both frames included

// Line 0..15 of the table as the inside of its box line shows it (the box line's columns 2 to
// 78): code page 437 bytes, to be drawn as glyphs, since the characters include control codes.
std::string CodeTableLine(int line);

}  // namespace kirvo
