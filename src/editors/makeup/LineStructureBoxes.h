#pragma once
// The refusals of the structural edits: each box waits for a key, and the screen is as it was
// when it closes.
#include "model/World.h"

namespace kirvo {

// A kind letter (or Tab) on a Branching-type line.
void ShowBranchingKeepsKind(World& world);
// Delete on a Branching-type line.
void ShowBranchingNotDeleted(World& world);
// Insert on an IF-line when two more would pass 25.
void ShowIfLineLimit(World& world);
// Insert on a THEN-line of a rule with 25 of them.
void ShowThenLineLimit(World& world);

}  // namespace kirvo
