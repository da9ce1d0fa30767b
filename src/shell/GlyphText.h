#pragma once
// Text that comes from outside the program (file lines, model names) shown as the glyphs of
// its bytes. The console acts on a few bytes (bell, backspace, line feed, carriage return);
// a file or a name must not ring, move the cursor or break a box.
#include <string_view>

#include "platform/Console.h"

namespace kirvo {

// Writes every byte at the cursor as its code page 437 glyph, wrapping and scrolling in the
// window as ordinary writes do. Call it where no wrap is pending: at the start of a row, after
// a GotoXY, or after text that left the cursor short of the window's right edge.
void WriteGlyphs(Console& console, std::string_view bytes);

}  // namespace kirvo
