#pragma once
// The boxes of the makeup editor's rule list: each asks or tells one thing and waits for a
// key.
#include "model/LineTables.h"
#include "model/World.h"

namespace kirvo {

// Over the Edit/Run menu, when the model has no alphabet file: the rules cannot be edited.
void ShowAlphabetMissing(World& world);

// "Do you really want to DELETE this rule?": true for Y. The screen comes back as it was.
bool ConfirmRuleDeletion(World& world);
// The last rule of a makeup can be altered but never removed.
void ShowOnlyRuleCannotGo(World& world);

// Why the rule cannot be opened in the rule-line editor without losing part of it.
void ShowRuleDoesNotFit(World& world, TableFit fit);

// The leave dialog: true when the user pressed Esc again (back to the Edit/Run menu with the
// rules in memory); any other key goes back to the list, which the caller draws again.
bool AskToLeave(World& world);

}  // namespace kirvo
