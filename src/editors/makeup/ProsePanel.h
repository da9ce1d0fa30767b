#pragma once
// The English reading of the highlighted line, in a panel over the lower part of the rule-line
// editor's screen until any key (which is not acted on).
#include "editors/makeup/RuleLineState.h"
#include "model/World.h"

namespace kirvo {

void ShowProse(World& world, const RuleLineState& state);

}  // namespace kirvo
