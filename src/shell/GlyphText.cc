#include "shell/GlyphText.h"

namespace kirvo {

namespace {

bool ActsOnConsole(uint8_t b) {
  return b == 7 || b == 8 || b == 10 || b == 13;
}

}  // namespace

void WriteGlyphs(Console& console, std::string_view bytes) {
  const TextWindow& window = console.Window();
  // The column the next glyph lands in: the console wraps only when a glyph follows a full
  // row, so this is all that is needed to find the cell of a glyph written as a stand-in.
  int column = console.WhereX();
  for (char c : bytes) {
    const auto b = static_cast<uint8_t>(c);
    if (ActsOnConsole(b)) {
      console.WriteChar(' ');
      // The row is the glyph's own even when writing it wrapped or scrolled the window.
      console.screen().At(window.left + column - 1, window.top + console.WhereY() - 1).ch = b;
    } else {
      console.WriteChar(b);
    }
    column = column >= window.Width() ? 1 : column + 1;
  }
}

}  // namespace kirvo
