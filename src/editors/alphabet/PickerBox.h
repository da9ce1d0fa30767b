#pragma once
// The double-line box every picker of characters stands in, drawn over the alphabet grid.
#include "model/World.h"

namespace kirvo {

// Draws the box with its top-left corner at the screen's column and row, blank inside, in the
// normal colours, and makes its inside the text window.
void OpenPickerBox(World& world, int left, int top, int width, int height);

}  // namespace kirvo
