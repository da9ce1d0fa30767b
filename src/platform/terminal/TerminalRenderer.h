#pragma once
// Turns frames of the virtual PC screen into the bytes that bring a terminal up to date: only
// the cells that changed since the last frame, with cursor moves and attribute changes only
// where they are needed. Every cell is sent as the UTF-8 form of its code page 437 glyph, so
// no control byte of the screen's contents ever reaches the terminal.
//
// The renderer assumes the terminal shows what its own output made of it; anything that breaks
// that (a resize, a return from suspension, a failed write) must call Invalidate.
#include <array>
#include <optional>
#include <string>

#include "platform/ConsoleBackend.h"
#include "platform/Screen.h"
#include "platform/terminal/TerminalStyle.h"

namespace kirvo {

class TerminalRenderer {
 public:
  explicit TerminalRenderer(ColourMode mode = ColourMode::kSixteenColours);

  void SetColourMode(ColourMode mode);
  ColourMode Mode() const { return mode_; }

  // The next frame is drawn whole, on a cleared terminal.
  void Invalidate();

  // Letter cells are drawn as these characters where an entry is given (none: every cell as
  // its glyph). The screen is drawn again whole.
  void SetLetterGlyphs(const LetterGlyphs* glyphs);

  // Appends to `out` what turns the previous frame into this one; nothing when they are equal.
  void Render(const Screen& screen, const CursorState& cursor, std::string& out);

 private:
  void MoveTo(int column, int row, std::string& out);

  ColourMode mode_;
  const LetterGlyphs* letterGlyphs_ = nullptr;
  std::array<TerminalStyle, 256> styles_{};
  bool havePrevious_ = false;
  Screen previous_;
  // What the terminal is known to be set to; unknown (nullopt or 0) after Invalidate.
  std::optional<TerminalStyle> style_;
  int column_ = 0;
  int row_ = 0;
  std::optional<bool> cursorShown_;
};

}  // namespace kirvo
