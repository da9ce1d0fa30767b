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
    editRuleLines(world, *edit, state.nameChanged);
    // The highlight follows the edited rule to wherever it stands now (a new name moves it,
    // a new rule joins the list when incorporated); a forgotten new rule leaves it in place.
    const RuleRecord* rule = edit->rule;
    const bool linked = world.model.FindRule(rule->name.view()) == rule;
    SelectRuleAt(state.list, world.model, linked ? rule->number : state.list.selection);
  }
}

}  // namespace kirvo
