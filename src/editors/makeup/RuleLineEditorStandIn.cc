// TEMPORARY stand-in for the rule-line editor, until it is built: every visit is forgotten,
// so the rule list links and runs. Delete this file when RuleLineEditor.cc arrives.
#include "editors/makeup/RuleLineEditor.h"

namespace kirvo {

RuleEditEnd EditRuleLines(World&, const RuleEdit&, bool&) {
  return RuleEditEnd::kForgotten;
}

}  // namespace kirvo
