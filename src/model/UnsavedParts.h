#pragma once
// Which of the files of the model in memory it no longer matches.
#include "model/LineTables.h"
#include "model/World.h"

namespace kirvo {

struct UnsavedParts {
  bool alphabet = false;
  bool makeup = false;
  bool order = false;
  bool Any() const { return alphabet || makeup || order; }
};

// The rules count as unsaved too while the rule-line editor holds edits of one.
inline UnsavedParts UnsavedPartsOf(const World& world) {
  const RuleBeingEdited* edit = world.model.RuleInEditor;
  return {world.alphabet.unsaved.Any(),
          world.model.MakeupChanges.Any() || (edit != nullptr && edit->Changed()),
          world.model.OrderChanges.Any()};
}

}  // namespace kirvo
