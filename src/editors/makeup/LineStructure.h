#pragma once
// The structural edits of the rule-line editor: a line's kind, lines inserted and deleted
// (branches in the IF part, with their references renumbered), feature groups added and
// removed. Operations on the tables under the highlight; the refusals are shown in boxes.
#include <cstdint>

#include "editors/makeup/RuleLineState.h"
#include "model/World.h"

namespace kirvo {

// The next kind of the cycle, its template written (Tab on a label or a kind word).
void NextLineKind(World& world, RuleLineState& state);
// A letter key on cell 1 or 2: the kind the letter stands for, its template written.
void LineKindByLetter(World& world, RuleLineState& state, uint8_t letter);
// Insert: on cell 1 or 2 a line (an IF-line becomes a branch with two children), on a later
// cell of a Constant-type line a feature group.
void InsertAtCursor(World& world, RuleLineState& state);
// Delete: on cell 1 or 2 a line (a branch pair in the IF part), on a later cell of a
// Constant-type line its feature group.
void DeleteAtCursor(World& world, RuleLineState& state);

}  // namespace kirvo
