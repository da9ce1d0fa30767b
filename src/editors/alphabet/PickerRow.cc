/*
 * Draws a row of characters and a notice, waits for a key and repeats until a character is chosen
 * or Esc is pressed. StepPickerRow holds the rules of the keys and touches only the row, while
 * RunPickerRow does the drawing and passes keys the row ignores to the caller's handler, whose
 * changes show on the next round.
 */
#include "editors/alphabet/PickerRow.h"

#include <string>

#include "ui/AnyKey.h"
#include "ui/Colours.h"

namespace kirvo {

namespace {

constexpr int kRowLine = 2, kNoticeLine = 4, kNoticeColumn = 10;

bool InUse(std::string_view inUse, uint8_t code) {
  return inUse.find(static_cast<char>(code)) != std::string_view::npos;
}

int Count(const PickerRow& row) {
  return static_cast<int>(row.characters.size());
}

void DrawRow(World& world, const PickerRow& row) {
  Console& con = world.console;
  // A row that replaces a longer one (another letter's group) leaves nothing of it behind.
  con.GotoXY(1, kRowLine);
  con.ClearToEndOfLine();
  con.GotoXY(row.column, kRowLine);
  for (int i = 0; i < Count(row); ++i) {
    if (i == row.current) HighlightColours(world);
    con.WriteGlyph(row.characters[static_cast<std::size_t>(i)]);
    // Back to normal before the blank, so that the highlight covers one cell; each character takes
    // two columns.
    NormalColours(world);
    con.WriteGlyph(' ');
  }
}

void DrawNotice(World& world, bool inUse) {
  world.console.GotoXY(kNoticeColumn, kNoticeLine);
  if (inUse) {
    WriteBlinking(world, "ALREADY IN USE!");
  } else {
    // Fifteen blanks cover exactly the length of the notice.
    world.console.Write(std::string(15, ' '));
  }
}

}  // namespace

RowStep StepPickerRow(PickerRow& row, PcKey key, std::string_view inUse) {
  const int n = Count(row);
  if (key.ch == key::kEsc) return RowStep::kCancelled;
  const bool left = key.ch == 0 && key.scan == scan::kLeft;
  const bool right = key.ch == 0 && key.scan == scan::kRight;
  if (key.ch != key::kEnter && !left && !right) return RowStep::kIgnored;
  // An empty row has nothing to step to, and the remainder by n below would divide by zero.
  if (n == 0) return RowStep::kGoOn;
  if (row.current < 0 || row.current >= n) row.current = 0;
  // Adding n before taking one away keeps the index from going negative: with 5 characters, Left
  // from 0 gives 4.
  if (left) row.current = (row.current + n - 1) % n;
  if (right) row.current = (row.current + 1) % n;
  if (key.ch != key::kEnter) return RowStep::kGoOn;
  const uint8_t code = row.characters[static_cast<std::size_t>(row.current)];
  return InUse(inUse, code) ? RowStep::kGoOn : RowStep::kChosen;
}

uint8_t RunPickerRow(World& world, PickerRow row,
                     const std::function<void(PickerRow&, PcKey)>& otherKey) {
  for (;;) {
    DrawRow(world, row);
    const bool hasCurrent = row.current >= 0 && row.current < Count(row);
    const uint8_t current = hasCurrent ? row.characters[static_cast<std::size_t>(row.current)] : 0;
    DrawNotice(world, hasCurrent && InUse(world.alphabet.LetterString.view(), current));
    const PcKey key = WaitForAnyKey(world);
    switch (StepPickerRow(row, key, world.alphabet.LetterString.view())) {
      case RowStep::kChosen:
        return row.characters[static_cast<std::size_t>(row.current)];
      case RowStep::kCancelled:
        return 0;
      case RowStep::kIgnored:
        if (otherKey) otherKey(row, key);
        break;
      case RowStep::kGoOn:
        break;
    }
  }
}

}  // namespace kirvo
