#pragma once
// Which help topic explains the cell under the rule-line editor's highlight.
#include "editors/makeup/RuleLineState.h"

namespace kirvo {

// The topic, or 0 when the cell has none of its own (the topic shown last is shown again).
int HelpTopicForCell(const RuleLineState& s);

}  // namespace kirvo
