#pragma once
// The makeup editor's first screen: the names of all rules beside the panel of key hints.
// From here the user opens a rule in the rule-line editor, inserts, deletes, saves, or goes
// back to the Edit/Run menu.
#include <optional>

#include "editors/makeup/MakeupEditorState.h"
#include "editors/makeup/RuleLineEditor.h"
#include "model/World.h"

namespace kirvo {

// One visit of the list, drawn from scratch: the rule to hand to the rule-line editor (a rule
// of the list, or a new unlinked one), or none when the user left the makeup editor (after
// the save command Session.LeaveEditRun is set as well).
std::optional<RuleEdit> RuleListScreen(World& world, MakeupEditorState& state);

}  // namespace kirvo
