#pragma once
// The keys of the rule-line editor: a table from keys to the editor's operations.
#include <optional>

#include "editors/makeup/MakeupEditorState.h"
#include "editors/makeup/RuleLineEditor.h"
#include "editors/makeup/RuleLineState.h"

namespace kirvo {

struct RuleLineSession {
  World& world;
  const RuleEdit& edit;
  MakeupEditorState& editor;
  RuleLineState state{};
  std::optional<RuleEditEnd> end{};  // set when the editing is over
};

void HandleRuleLineKey(RuleLineSession& session, PcKey key);

}  // namespace kirvo
