#pragma once
// Single-line message boxes built from plain text lines, shown over the screen until a key is
// pressed.
#include <string>
#include <string_view>
#include <vector>

#include "model/World.h"

namespace kirvo {

// "┌───┐" / "│ text │" / "└───┘" for a box whose text is `inner` characters wide; text that
// is too long is cut, shorter text padded with blanks.
std::string FrameTop(int inner);
std::string FramedText(std::string_view text, int inner);
std::string FrameBottom(int inner);

// A box around the text lines with its top-left corner at column x, row y (moved in where it
// would leave the screen), waiting for any key; the screen comes back afterwards.
void ShowMessage(World& world, int x, int y, const std::vector<std::string>& lines);

}  // namespace kirvo
