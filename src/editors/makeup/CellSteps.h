#pragma once
// The value steps of the line builders as pure functions over a line's cells (or the tables
// and the highlight, where a key moves the highlight too) and the alphabet. What a key asks
// of the screen besides (a list to choose from, a box, the prose, a structural edit) comes
// back as a CellEffect for the caller to carry out.
#include <cstdint>

#include "editors/makeup/RuleLineState.h"
#include "model/Model.h"

namespace kirvo {

enum class CellEffect {
  kNone,
  kShowProse,           // a label was stepped: the line is told in prose
  kRefuseSegmentMinus,  // a plus before "segment" stays plus; the box says why
  kChooseFeature,       // the feature under the highlight is chosen from the list
  kChooseLetter,        // the INSERT letter is chosen from the strip
  kNextLineKind,
  kMoveBranchDown,  // the line named by the highlighted reference
  kMoveBranchUp,
};

// Space (forward) or Backspace on a cell of a line.
CellEffect StepCell(LineCells& line, int cell, bool forward, const Alphabet& alphabet);
// Tab on the cell under the highlight; may move the highlight (from a search's sign to its
// feature, or with a line reference to its new place) and sets StepForward where it steps.
CellEffect TabStep(RuleLineState& state, const Alphabet& alphabet);
// Shift+Tab: only the feature of a search location is chosen from the list.
CellEffect ShiftTabStep(const RuleLineState& state);
// A typed character on a cell: digits, signs, comparisons, a lower-case INSERT letter.
CellEffect TypeOnCell(LineCells& line, int cell, bool ifLine, uint8_t ch);

// The feature index a feature cell holds (a minus search's less its 200), and the cell that
// holds a chosen index in its place, keeping a search's sign.
int FeatureIndexOfCell(uint8_t cell);
uint8_t FeatureCellFor(uint8_t previousCell, int index);

// The alphabet's number of features, kept inside the tables whatever the alphabet says.
int FeatureCount(const Alphabet& alphabet);

}  // namespace kirvo
