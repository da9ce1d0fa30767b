#pragma once
// Pop-up message boxes: a single-line frame sized to its text, drawn over the screen in the
// normal colours, a key (an extended key is read whole, and kept in LastKey), and then the
// screen, the text window, the cursor and the colours as they were. Used for notices of every
// screen, trouble with files above all.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// The box's top-left corner is at column, row (0 for either: centred across the screen, near
// the middle row; a box that would leave the screen is moved in). The lines are code page 437
// text, shown as their glyphs and cut at the frame. Returns the key.
PcKey ShowMessage(World& world, int column, int row, const std::vector<std::string>& lines);
PcKey ShowMessageBox(World& world, std::initializer_list<std::string_view> lines);

// The box for a failed file operation: the file's name, the reason and, when given, what the
// program does about it (one line or two). Every save of the program shows its FileError with
// this.
PcKey ShowFileError(World& world, const FileError& error, std::string_view consequence = {},
                    std::string_view more = {});

}  // namespace kirvo
