#pragma once
// Pop-up boxes over a screen. OpenBox saves the whole screen and the cursor in the one save
// area of the World and takes a mark of the model's arena; CloseBox puts the screen and the
// cursor back and releases the arena to that mark, so nothing that must last may be allocated
// from the arena while a box is open.
//
// Boxes never nest. A box asked for while one is open is still drawn (its window is set and
// cleared, so its message is seen), but it saves nothing: the saved screen stays the one from
// before the first box, and its CloseBox only gives the first box its window back. The screen
// under the boxes therefore always comes back whole.
#include <initializer_list>
#include <string_view>

#include "model/World.h"

namespace kirvo {

// The rectangle is in absolute 1-based columns and rows, kept inside the screen. Returns false
// when a box was already open (see above).
bool OpenBox(World& world, int x1, int y1, int x2, int y2);
void CloseBox(World& world);
bool BoxIsOpen(const World& world);

// Writes each line followed by a line end, from the cursor: the frame and text of a box.
void WriteLines(World& world, std::initializer_list<std::string_view> lines);

}  // namespace kirvo
