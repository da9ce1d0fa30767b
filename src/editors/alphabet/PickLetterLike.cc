#include "editors/alphabet/PickLetterLike.h"

#include "editors/alphabet/CharacterSets.h"
#include "editors/alphabet/PickerBox.h"
#include "editors/alphabet/PickerRow.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// The middle of the group box's inside: a group's row is centred on it.
constexpr int kGroupCentre = 17;

bool IsLetterKey(PcKey key) {
  return key.ch != 0 && !LetterLikeGroup(key.ch).empty();
}

// The letter key typed at the prompt, or 0 for Esc; every other key is ignored.
uint8_t AskForLetter(World& world) {
  OpenPickerBox(world, 17, 9, 47, 7);
  Console& con = world.console;
  con.GotoXY(1, 2);
  con.Write("  PRESS A LETTER KEY (A-Z),");
  con.GotoXY(1, 4);
  con.WriteGlyphs(R"(  THEN USE "→", "←", AND "Enter" TO CHOOSE.)"_cp);
  for (;;) {
    const PcKey key = WaitForAnyKey(world);
    if (key.ch == key::kEsc) return 0;
    if (IsLetterKey(key)) return key.ch;
  }
}

PickerRow GroupRow(uint8_t letterKey) {
  const std::span<const uint8_t> group = LetterLikeGroup(letterKey);
  return PickerRow{group, kGroupCentre - static_cast<int>(group.size())};
}

}  // namespace

uint8_t PickLetterLike(World& world, const std::function<void()>& drawGrid) {
  if (drawGrid) drawGrid();
  const uint8_t letter = AskForLetter(world);
  world.console.FullWindow();
  if (letter == 0) return 0;
  if (drawGrid) drawGrid();
  OpenPickerBox(world, 23, 6, 33, 7);
  const uint8_t code = RunPickerRow(world, GroupRow(letter), [](PickerRow& row, PcKey key) {
    if (IsLetterKey(key)) row = GroupRow(key.ch);
  });
  world.console.FullWindow();
  return code;
}

}  // namespace kirvo
