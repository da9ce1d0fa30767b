#pragma once
// The rule-line editor: one rule's IF-lines and THEN-lines as line tables under a highlight,
// until the rule is incorporated (the tables stored back into it) or forgotten.
#include "editors/makeup/MakeupEditorState.h"
#include "model/World.h"

namespace kirvo {

struct RuleEdit {
  const RuleRecord* rule = nullptr;  // the rule edited
  bool existing = false;             // chosen from RuleList (false: made with Insert, unlinked)
  int highlightRow = 1;              // screen row of its name in the rule list: the glide's start
};

enum class RuleEditEnd { kIncorporated, kForgotten };

// Runs the editor. On incorporation the tables become the rule's lines, and a new rule is
// linked into RuleList in name order. A rule chosen from the list may be renamed from its name
// line: it moves to its place in name order at once, editor.nameChanged is set and the list's
// highlight goes where the renaming leaves it.
RuleEditEnd EditRuleLines(World& world, const RuleEdit& edit, MakeupEditorState& editor);

}  // namespace kirvo
