#include "editors/makeup/EditMakeup.h"

#include <optional>

#include "editors/makeup/RuleList.h"
#include "editors/makeup/RuleListBoxes.h"

namespace kirvo {

void EditMakeup(World& world) {
  EditMakeup(world, EditRuleLines);
}

void EditMakeup(World& world, const RuleLineEditorCall& editRuleLines) {
  if (!world.catalogue.Current().hasAlphabet) {
    ShowAlphabetMissing(world);
    return;
  }
  MakeupEditorState state;
  StartRuleList(state.list, world.model);
  while (std::optional<RuleEdit> edit = RuleListScreen(world, state)) {
    editRuleLines(world, *edit, state);
    // The highlight keeps its place, wherever the editing left it: a rule joining the list
    // before it changes which rule stands there.
    SelectRuleAt(state.list, world.model, state.list.selection);
  }
}

}  // namespace kirvo
