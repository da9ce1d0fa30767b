#pragma once
// What the makeup editor keeps while it runs, from one visit of the rule list to the next: the
// rule-line editor moves the list's highlight too (a new name, an incorporation).
#include "editors/common/RuleListNavigation.h"

namespace kirvo {

struct MakeupEditorState {
  RuleListState list;
  // The rule being edited got a name in this visit of the editor (a new rule, or a rename
  // from its name line); cleared only when the makeup editor is entered.
  bool nameChanged = false;
};

}  // namespace kirvo
