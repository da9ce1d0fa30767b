#pragma once
// The line builders: the keys that change the cell under the highlight of the rule-line
// editor, each as its line kind allows. The tables change; the rule does not until it is
// incorporated.
#include <cstdint>

#include "editors/makeup/RuleLineState.h"
#include "model/World.h"

namespace kirvo {

// Space (StepForward) or Backspace: the cell's value steps through its range; on a label the
// line is told in prose instead.
void CycleCell(World& world, RuleLineState& state);
// Tab: the cell's Tab action (a feature list, a location's type, the next line kind ...).
void TabCell(World& world, RuleLineState& state);
// Shift+Tab on the feature of a search location: its feature chosen from the list.
void ShiftTabCell(World& world, RuleLineState& state);
// A digit, a sign, a comparison key, or a lower-case letter on an INSERT letter.
void TypedCellKey(World& world, RuleLineState& state, uint8_t ch);

}  // namespace kirvo
