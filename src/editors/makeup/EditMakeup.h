#pragma once
// The makeup editor: the rule list and, for the rule chosen there, the rule-line editor, in
// turn, until the user goes back to the Edit/Run menu (the changed rules stay in memory) or
// saves (Session.LeaveEditRun is then set: back to the Choose Model menu).
#include <functional>

#include "editors/makeup/RuleLineEditor.h"
#include "model/World.h"

namespace kirvo {

// The rule-line editor as the makeup editor calls it; the program passes EditRuleLines,
// tests pass a stand-in that records or incorporates.
using RuleLineEditorCall = std::function<RuleEditEnd(World&, const RuleEdit&, MakeupEditorState&)>;

void EditMakeup(World& world);
void EditMakeup(World& world, const RuleLineEditorCall& editRuleLines);

}  // namespace kirvo
