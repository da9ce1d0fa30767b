#pragma once
// Naming rules in the makeup editor: the dialog that asks for a new rule name and refuses the
// names a rule may not have, and the renaming of a rule of the list.
#include <string>

#include "editors/common/RuleListNavigation.h"
#include "model/World.h"

namespace kirvo {

// The dialog: a name of 2 to 20 characters (A-Z, 0-9, "_"), not beginning with ORT, PHO or
// PERS, not the name of a rule in RuleList; empty when the user cancelled or the name was
// refused (each refusal shown in its box).
std::string NameRule(World& world);

// Runs NameRule for a rule of RuleList and gives the rule the name, re-sorting the list at
// once. The list's highlight is left on the rule after which the renamed rule now stands (on
// the first place when it leads the list). True when the rule's name changed.
bool RenameRule(World& world, const RuleRecord* rule, RuleListState& list);

}  // namespace kirvo
