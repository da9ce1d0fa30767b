#pragma once
// The makeup editor's first screen: the names of all rules beside the panel of key hints.
// From here the user opens a rule in the rule-line editor, inserts, deletes, saves, or goes
// back to the Edit/Run menu.
#include <optional>

#include "editors/common/RuleListNavigation.h"
#include "editors/makeup/RuleLineEditor.h"
#include "model/World.h"

namespace kirvo {

// What the makeup editor keeps while it runs, from one visit of the list to the next.
struct MakeupEditorState {
  RuleListState list;
  // The rule being edited got a name in this visit of the editor (a new rule, or a rename
  // from its name line); cleared only when the makeup editor is entered.
  bool nameChanged = false;
};

// One visit of the list, drawn from scratch: the rule to hand to the rule-line editor (a rule
// of the list, or a new unlinked one), or none when the user left the makeup editor (after
// the save command Session.LeaveEditRun is set as well).
std::optional<RuleEdit> RuleListScreen(World& world, MakeupEditorState& state);

}  // namespace kirvo
