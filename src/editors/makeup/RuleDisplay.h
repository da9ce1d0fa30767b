#pragma once
// The screen of the rule-line editor: the rule drawn from its line tables in a notation close
// to the makeup file, one row per line, the cell under the highlight in the highlight colours,
// as many lines as fit from TopLine on, and the keys that end the editing.
#include <string_view>

#include "editors/makeup/RuleLineState.h"
#include "model/World.h"

namespace kirvo {

// Clears the screen and draws it; feature names come from the world's alphabet. A cell that
// its line kind cannot hold is reported in a diagnostic row, some of which wait for a key.
void ShowRule(World& world, const RuleLineState& state, std::string_view ruleName);

}  // namespace kirvo
