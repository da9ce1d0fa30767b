/*
 * Paints the alphabet grid cell by cell. DrawGridCell turns a grid position into a screen position
 * and the text for it; DrawAlphabetGrid runs it over the whole grid, and MoveHighlight over just
 * the two cells that change. The alphabet is only read here.
 */
#include "editors/alphabet/AlphabetGrid.h"

#include <algorithm>

#include "ui/Colours.h"

namespace kirvo {

namespace {

// Keeps the row loops within the feature limit whatever number the alphabet carries.
int Featmax(const World& world) {
  return std::clamp(world.alphabet.featmax, 0, kMaxFeatures);
}

void SetColours(World& world, bool highlighted) {
  if (highlighted) {
    HighlightColours(world);
  } else {
    NormalColours(world);
  }
}

}  // namespace

void DrawGridCell(World& world, GridCell cell, bool highlighted) {
  Console& con = world.console;
  const Alphabet& a = world.alphabet;
  if (cell.row == 1 && cell.column == 1) return;
  con.FullWindow();
  SetColours(world, highlighted);
  if (cell.column == 1) {
    con.GotoXY(1, cell.row);
    con.WriteGlyphs(a.FeatureName(cell.row - 1).view());
  } else if (cell.row == 1) {
    con.GotoXY(LetterColumn(cell.column - 1), 1);
    con.WriteLetter(static_cast<uint8_t>(a.LetterString[cell.column - 2]));
  } else {
    con.GotoXY(LetterColumn(cell.column - 1), cell.row);
    con.WriteGlyph(FeatureValue(a, cell.row - 1, cell.column - 1));
  }
  NormalColours(world);
}

void DrawAlphabetGrid(World& world, const AlphabetEditorState& state) {
  Console& con = world.console;
  const Alphabet& a = world.alphabet;
  const int featmax = Featmax(world);
  const int letters = std::min(a.LetterCount(), kMaxLetters);
  NormalColours(world);
  con.FullWindow();
  con.ClearWindow();
  // No GotoXY comes first: the name goes where ClearWindow leaves the cursor.
  con.WriteGlyphs(world.catalogue.ModelName.view().substr(0, kMaxModelName));
  for (int f = 1; f <= featmax; ++f)
    DrawGridCell(world, {f + 1, 1}, state.at == GridCell{f + 1, 1});
  for (int k = 1; k <= letters; ++k) {
    for (int row = 1; row <= featmax + 1; ++row)
      DrawGridCell(world, {row, k + 1}, state.at == GridCell{row, k + 1});
  }
  con.FullWindow();
  NormalColours(world);
}

// The old cell is redrawn before state.at changes, since nothing else records where it was. The
// target is not checked, so the caller must keep it inside the grid.
void MoveHighlight(World& world, AlphabetEditorState& state, int target, bool horizontal) {
  DrawGridCell(world, state.at, false);
  if (horizontal) {
    state.at.column = target;
  } else {
    state.at.row = target;
  }
  DrawGridCell(world, state.at, true);
}

}  // namespace kirvo
