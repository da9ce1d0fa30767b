/*
 * Compares a screen with the one drawn before and appends the escape sequences and characters for
 * the cells that differ. The position, style and cursor state left by earlier output are
 * remembered, so MoveTo and AppendStyleChange can leave out what already holds. Invalidate forgets
 * all of that, and the next Render then clears the terminal and starts from a known state.
 */
#include "platform/terminal/TerminalRenderer.h"

#include <algorithm>

#include "platform/Cp437.h"

namespace kirvo {

namespace {

bool LooksBlank(uint8_t ch) {
  return ch == ' ' || ch == 0;
}

}  // namespace

TerminalRenderer::TerminalRenderer(ColourMode mode) {
  SetColourMode(mode);
}

void TerminalRenderer::SetColourMode(ColourMode mode) {
  mode_ = mode;
  // All 256 attributes are worked out once, so Render only looks them up. The redraw is needed
  // because a cell can be unchanged while its attribute now maps to another style.
  for (int attr = 0; attr < 256; ++attr) {
    styles_[attr] = StyleForAttribute(static_cast<uint8_t>(attr), mode);
  }
  Invalidate();
}

void TerminalRenderer::Invalidate() {
  havePrevious_ = false;
  style_.reset();
  column_ = 0;
  row_ = 0;
  cursorShown_.reset();
}

void TerminalRenderer::MoveTo(int column, int row, std::string& out) {
  if (row == row_ && column == column_) return;
  // A relative move needs a known column, and column 0 means unknown. Going from 5 to 8 sends "CSI
  // 3 C"; a single step leaves the count out.
  if (row == row_ && column_ != 0 && column > column_) {
    out += "\x1b[";
    if (column - column_ > 1) out += std::to_string(column - column_);
    out += 'C';
  } else {
    out += "\x1b[";
    if (row != 1 || column != 1) out += std::to_string(row);
    if (column != 1) {
      out += ';';
      out += std::to_string(column);
    }
    out += 'H';
  }
  column_ = column;
  row_ = row;
}

void TerminalRenderer::SetLetterGlyphs(const LetterGlyphs* glyphs) {
  // Only the pointer is kept, so the table must outlive its use here.
  letterGlyphs_ = glyphs;
  Invalidate();
}

void TerminalRenderer::Render(const Screen& screen, const CursorState& cursor, std::string& out) {
  const TerminalStyle plain{};
  if (!havePrevious_) {
    // A cleared terminal already shows blanks in the default style: those cells are skipped.
    out += "\x1b[0m\x1b[H\x1b[2J";
    style_ = plain;
    column_ = 1;
    row_ = 1;
  }
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = screen.At(column, row);
      const TerminalStyle& style = styles_[cell.attr];
      // The colour modes give each attribute an explicit foreground, so no style equals plain
      // there and blanks are skipped only in monochrome.
      if (havePrevious_ ? previous_.At(column, row) == cell
                        : LooksBlank(cell.ch) && style == plain) {
        continue;
      }
      MoveTo(column, row, out);
      AppendStyleChange(out, style_, style);
      style_ = style;
      if (cell.letter && letterGlyphs_ != nullptr && !letterGlyphs_->utf8[cell.ch].empty()) {
        out += letterGlyphs_->utf8[cell.ch];
      } else {
        AppendUtf8(out, kCp437ToUnicode[cell.ch]);
      }
      // After the last column the terminal's cursor position depends on its wrap rules.
      column_ = column < Screen::kColumns ? column + 1 : 0;
    }
  }
  if (cursor.visible) {
    MoveTo(std::clamp(cursor.column, 1, Screen::kColumns), std::clamp(cursor.row, 1, Screen::kRows),
           out);
    // An unknown cursor state differs from both true and false, so the first frame after
    // Invalidate sends one of the two sequences.
    if (cursorShown_ != true) out += "\x1b[?25h";
  } else if (cursorShown_ != false) {
    out += "\x1b[?25l";
  }
  cursorShown_ = cursor.visible;
  previous_ = screen;
  havePrevious_ = true;
}

}  // namespace kirvo
