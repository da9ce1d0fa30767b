/*
 * Draws a table of codes in a box and runs a small number field next to its prompt until a code is
 * taken or the user gives up. The digits typed so far are both a string and what stands on the
 * screen, and each edit changes the two together; the string's length also says which cell the
 * next digit goes to. Code 0 doubles as the cancelled result.
 */
#include "editors/alphabet/PickByNumber.h"

#include <string>

#include "editors/alphabet/CharacterCodeTable.h"
#include "editors/alphabet/CharacterSets.h"
#include "editors/alphabet/PickerBox.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/Cursor.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// Lines and columns of the table box's inside.
constexpr int kPromptLine = 2, kPromptColumn = 16, kFirstTableLine = 5;
constexpr int kFieldColumn = 59;
// Three digits keep the number at 999 or less, so the conversion to int cannot overflow.
constexpr std::size_t kMostDigits = 3;

void DrawTableBox(World& world) {
  OpenPickerBox(world, 1, 2, kCodeTableBoxWidth, kFirstTableLine + kCodeTableLines + 2);
  Console& con = world.console;
  con.GotoXY(kPromptColumn, kPromptLine);
  con.Write("TYPE AND ENTER THE NUMBER OF YOUR CHOICE:");
  for (int line = 0; line < kCodeTableLines; ++line) {
    con.GotoXY(1, kFirstTableLine + line);
    con.WriteGlyphs(CodeTableLine(line));
  }
}

void MoveToCell(World& world, std::size_t cell) {
  world.console.GotoXY(kFieldColumn + static_cast<int>(cell), kPromptLine);
}

void DrawEmptyField(World& world) {
  MoveToCell(world, 0);
  world.console.Write("▒░▒"_cp);
  MoveToCell(world, 0);
}

bool InUse(const World& world, uint8_t code) {
  return world.alphabet.LetterString.view().find(static_cast<char>(code)) != std::string_view::npos;
}

// Over the table until a key is pressed; the table is whole again afterwards.
void ShowAlreadyInUse(World& world) {
  constexpr int kLeft = 30, kTop = 8, kWidth = 21, kHeight = 5;
  // OpenBox takes corners and OpenPickerBox takes sizes; both cover columns 30 to 50 and rows 8 to
  // 12.
  OpenBox(world, kLeft, kTop, kLeft + kWidth - 1, kTop + kHeight - 1);
  OpenPickerBox(world, kLeft, kTop, kWidth, kHeight);
  world.console.GotoXY(3, 2);
  WriteBlinking(world, "ALREADY IN USE!");
  WaitForAnyKey(world);
  CloseBoxRestoringAll(world);
}

}  // namespace

uint8_t ReadCharacterCode(World& world) {
  Console& con = world.console;
  SetCursor(world, true);
  DrawEmptyField(world);
  std::string digits;
  uint8_t result = 0;
  for (;;) {
    const PcKey key = WaitForAnyKey(world);
    if (key.ch == key::kEsc) break;
    if (key.ch == key::kBackspace) {
      if (digits.empty()) break;
      digits.pop_back();
      MoveToCell(world, digits.size());
      con.Write("▒"_cp);
      MoveToCell(world, digits.size());
    } else if (key.ch >= '0' && key.ch <= '9' && digits.size() < kMostDigits) {
      con.WriteChar(key.ch);
      digits += static_cast<char>(key.ch);
    } else if (key.ch == key::kEnter) {
      if (digits.empty()) break;
      const int number = std::stoi(digits);
      digits.clear();
      // The cast wraps above 255, so 300 becomes 44; code is used only after AcceptedByNumber has
      // passed the whole number.
      const auto code = static_cast<uint8_t>(number);
      if (AcceptedByNumber(number) && !InUse(world, code)) {
        result = code;
        break;
      }
      // An accepted number gets here only when its letter is in use; others are refused without a
      // notice.
      if (AcceptedByNumber(number)) ShowAlreadyInUse(world);
      DrawEmptyField(world);
    }
  }
  SetCursor(world, false);
  return result;
}

uint8_t PickByNumber(World& world, const std::function<void()>& drawGrid) {
  if (drawGrid) drawGrid();
  DrawTableBox(world);
  const uint8_t code = ReadCharacterCode(world);
  world.console.FullWindow();
  return code;
}

}  // namespace kirvo
