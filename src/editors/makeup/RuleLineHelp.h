#pragma once
// Which help topic explains the cell under the rule-line editor's highlight.
#include <optional>

#include "editors/makeup/RuleLineState.h"

namespace kirvo {

// The topic, or none for a cell that has no topic of its own: F1 there shows the topic shown
// last again. A search location's type cell, shown as its sign, is one of them: its code is
// none of the signs'.
std::optional<int> HelpTopicForCell(const RuleLineState& s);

}  // namespace kirvo
