/*
 * Opens a box of fixed height over the grid, runs the shared row loop on one set of characters and
 * restores the full window; the two pickers differ only in set, column and width.
 */
#include "editors/alphabet/PickSymbols.h"

#include "editors/alphabet/CharacterSets.h"
#include "editors/alphabet/PickerBox.h"
#include "editors/alphabet/PickerRow.h"

namespace kirvo {

namespace {

constexpr int kBoxTop = 6, kBoxHeight = 7;

uint8_t PickFromSet(World& world, const std::function<void()>& drawGrid, int left, int width,
                    std::span<const uint8_t> characters) {
  // With an empty drawGrid the box goes over the screen as it stands.
  if (drawGrid) drawGrid();
  OpenPickerBox(world, left, kBoxTop, width, kBoxHeight);
  const uint8_t code = RunPickerRow(world, PickerRow{characters});
  world.console.FullWindow();
  return code;
}

}  // namespace

uint8_t PickNumeral(World& world, const std::function<void()>& drawGrid) {
  return PickFromSet(world, drawGrid, 8, 64, NumeralCharacters());
}

uint8_t PickTypographical(World& world, const std::function<void()>& drawGrid) {
  return PickFromSet(world, drawGrid, 13, 54, TypographicalCharacters());
}

}  // namespace kirvo
