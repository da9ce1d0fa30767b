#pragma once
// The alphabet as the editor shows it: the model's name at the top left, the letters across
// from column 10, the feature names down from line 2 and one value character per letter and
// feature, the highlighted cell in the highlight colours and everything else in the normal
// ones.
#include "editors/alphabet/AlphabetEditorState.h"
#include "model/World.h"

namespace kirvo {

// The screen column of letter k and the screen line of feature f.
constexpr int LetterColumn(int letter) {
  return letter + 9;
}
constexpr int FeatureLine(int feature) {
  return feature + 1;
}

// Clears the screen and draws the whole grid with the highlight.
void DrawAlphabetGrid(World& world, const AlphabetEditorState& state);
// Redraws the highlighted cell in the normal colours, moves the highlight (to column `target`
// when horizontal, else to row `target`) and draws the new cell highlighted.
void MoveHighlight(World& world, AlphabetEditorState& state, int target, bool horizontal);
// One cell as it stands, highlighted or not.
void DrawGridCell(World& world, GridCell cell, bool highlighted);

}  // namespace kirvo
