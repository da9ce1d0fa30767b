/*
 * Runs one visit of the editor: a rule that fits is loaded into line tables, which are drawn and
 * changed key by key until a handler sets session.end. Line edits stay in those tables until a
 * confirmed Enter stores them into the rule, so a forgotten visit leaves its lines as they were. A
 * rule that does not fit is turned away before anything is loaded.
 */
#include "editors/makeup/RuleLineEditor.h"

#include "editors/makeup/RuleDisplay.h"
#include "editors/makeup/RuleLineDialogs.h"
#include "editors/makeup/RuleLineKeys.h"
#include "editors/makeup/RuleListBoxes.h"
#include "editors/makeup/RuleNameGlide.h"
#include "model/LineTables.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"

namespace kirvo {

RuleEditEnd EditRuleLines(World& world, const RuleEdit& edit, MakeupEditorState& editor) {
  // A hand-written line the tables cannot hold would be lost on the way back.
  if (const TableFit fit = CheckTableFit(*edit.rule); fit != TableFit::kFits) {
    ShowRuleDoesNotFit(world, fit);
    return RuleEditEnd::kForgotten;
  }
  GlideRuleName(world, edit.rule->name.view(), edit.highlightRow);
  world.alphabet.FeatureName(-2) = std::string_view("all");
  world.alphabet.FeatureName(-1) = std::string_view("segment");
  world.alphabet.FeatureName(0) = std::string_view("mark");

  RuleLineSession session{world, edit, editor};
  for (uint8_t found : LoadLineTables(*edit.rule, session.state.tables))
    ReportSignFault(world, found);
  // An interrupt meanwhile asks about these edits too.
  RuleBeingEdited open{edit.rule, &session.state.tables, session.state.tables, edit.existing};
  // Declared after session and open, whose data it refers to: locals are destroyed in reverse
  // order, so this one goes first.
  const HeldByModel<RuleBeingEdited> inEditor(world.model, &LoadedModel::SetRuleInEditor, open);
  // Each key is preceded by a full redraw. Answering no to Enter's or Esc's question leaves end
  // empty, and the loop goes on.
  while (!session.end) {
    ShowRule(world, session.state, edit.rule->name.view());
    HandleRuleLineKey(session, WaitForAnyKey(world));
  }
  world.console.FullWindow();
  NormalColours(world);
  return *session.end;
}

}  // namespace kirvo
