#pragma once
// The program's display memory: 80x25 cells of a code page 437 byte and a PC attribute
// (bits 0-3 foreground, 4-6 background, 7 blink). Saving the screen is a copy of this.
#include <array>
#include <cstdint>
#include <string>

namespace kirvo {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  // A letter of a word or of the alphabet (written by Console::WriteLetters), which a model's
  // character map may show as the character it stands for; everything else keeps its glyph.
  bool letter = false;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // Columns and rows count from 1, as on the console.
  Cell& At(int column, int row) { return cells_[(row - 1) * kColumns + (column - 1)]; }
  const Cell& At(int column, int row) const { return cells_[(row - 1) * kColumns + (column - 1)]; }

  void Fill(Cell c) { cells_.fill(c); }

  // One row as UTF-8 text, trailing blanks kept (exact layout matters in tests).
  std::string RowText(int row) const;
  // All 25 rows, each ended by '\n'.
  std::string Text() const;

  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  std::array<Cell, kColumns * kRows> cells_{};
};

}  // namespace kirvo
