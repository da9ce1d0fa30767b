#pragma once
// Pop-up message boxes: a single-line frame sized to its text, drawn over the screen, a key,
// and the screen as it was. Used for notices of every layer, trouble with files above all.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "platform/Directory.h"

namespace kirvo {

// Shows the lines (code page 437) in a box whose top-left corner is at column, row (0 for
// either: centred across the screen, near the middle row; a box that would leave the screen
// is moved in), waits for a key (an extended key is read whole) and puts the screen back.
// Returns the key.
PcKey ShowMessageBoxAt(Console& console, int column, int row,
                       const std::vector<std::string>& lines);
PcKey ShowMessageBox(Console& console, std::initializer_list<std::string_view> lines);

// The box for a failed file operation: the file's name, the reason and, when given, what the
// program does about it. Every save of the program shows its FileError with this.
PcKey ShowFileError(Console& console, const FileError& error, std::string_view consequence = {});

}  // namespace kirvo
