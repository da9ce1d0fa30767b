#pragma once
// Paging through a text file in the current window: the viewers of the Edit/Run menu for the
// input files and the result files of the runs.
#include <string_view>

#include "model/World.h"

namespace kirvo {

// Clears the window and shows the file 22 lines at a time, waiting for a key after each
// page; Esc on a page ends the paging. Each line is shown as read, up to 255 characters
// (the rest of a longer line is skipped), its bytes as their glyphs; a Ctrl-Z ends the file.
// Keys typed before the paging began are dropped: only a key pressed while a page is shown
// answers it. A file that cannot be opened is reported in a box.
void PageThroughFile(World& world, std::string_view name);

}  // namespace kirvo
