#include "editors/makeup/RuleLineKeys.h"

#include "editors/makeup/LineBuilders.h"
#include "editors/makeup/LineStructure.h"
#include "editors/makeup/RuleLineDialogs.h"
#include "editors/makeup/RuleLineHelp.h"
#include "editors/makeup/RuleLineMovement.h"
#include "editors/makeup/RuleNaming.h"
#include "ui/HelpViewer.h"

namespace kirvo {

namespace {

using Action = void (*)(RuleLineSession&, PcKey);

void Incorporate(RuleLineSession& s, PcKey) {
  if (!AskIncorporate(s.world)) return;
  // After the box is closed: closing it gives the arena back to where it stood.
  StoreLineTables(s.world.model, s.edit.rule, s.state.tables);
  if (!s.edit.existing) {
    // Linked in name order; the list's highlight stays on its place.
    s.world.model.LinkRule(s.edit.rule);
  } else if (s.editor.nameChanged) {
    // Once a name was given in this visit of the makeup editor (a new rule, or a rule
    // renamed, this one or another), the rule is taken out of the list and linked again: it
    // keeps the place its name gives it, and the highlight moves up one rule, as it does when
    // a rule is taken out.
    SelectPrevRule(s.editor.list);
  }
  s.end = RuleEditEnd::kIncorporated;
}

void Forget(RuleLineSession& s, PcKey) {
  if (AskForget(s.world)) s.end = RuleEditEnd::kForgotten;
}

void ContextHelp(RuleLineSession& s, PcKey) {
  if (const std::optional<int> topic = HelpTopicForCell(s.state)) s.world.session.HelpPage = *topic;
  ShowHelp(s.world);
}

// Only a rule of the list can be renamed here: a new rule got its name a moment ago.
void Rename(RuleLineSession& s) {
  if (s.edit.existing && RenameRule(s.world, s.edit.rule, s.editor.list))
    s.editor.nameChanged = true;
}

// Space and Backspace: on a label the line is told in prose; elsewhere the cell's value steps.
void Step(RuleLineSession& s, PcKey key) {
  s.state.StepForward = key.ch == ' ';
  if (s.state.CursorLine == 1) return Rename(s);
  CycleCell(s.world, s.state);
}

void Tab(RuleLineSession& s, PcKey) {
  if (s.state.CursorLine == 1) return Rename(s);
  TabCell(s.world, s.state);
}

void ShiftTab(RuleLineSession& s, PcKey) {
  ShiftTabCell(s.world, s.state);
}

void Insert(RuleLineSession& s, PcKey) {
  InsertAtCursor(s.world, s.state);
}

void Delete(RuleLineSession& s, PcKey) {
  DeleteAtCursor(s.world, s.state);
}

// A letter on the label or the glosstype changes the line's kind; elsewhere it is typed on the
// cell (a lower-case letter on an INSERT letter).
void Letter(RuleLineSession& s, PcKey key) {
  if (s.state.CursorCell <= cells::kGlosstype) return LineKindByLetter(s.world, s.state, key.ch);
  TypedCellKey(s.world, s.state, key.ch);
}

// Digits, signs and the comparison keys.
void Typed(RuleLineSession& s, PcKey key) {
  TypedCellKey(s.world, s.state, key.ch);
}

struct Binding {
  bool extended;
  uint8_t first, last;  // a character range, or one scan code
  bool onRuleName;      // whether it acts on the rule-name line
  Action action;
};

constexpr Binding kKeys[] = {
    {true, scan::kF1, scan::kF1, true, ContextHelp},
    {true, scan::kInsert, scan::kInsert, false, Insert},
    {true, scan::kDelete, scan::kDelete, false, Delete},
    {true, scan::kShiftTab, scan::kShiftTab, false, ShiftTab},
    {false, key::kEnter, key::kEnter, true, Incorporate},
    {false, key::kEsc, key::kEsc, true, Forget},
    {false, key::kSpace, key::kSpace, true, Step},
    {false, key::kBackspace, key::kBackspace, true, Step},
    {false, key::kTab, key::kTab, true, Tab},
    {false, 'A', 'Z', false, Letter},
    {false, 'a', 'z', false, Letter},
    {false, '0', '9', false, Typed},
    {false, '<', '<', false, Typed},
    {false, ',', ',', false, Typed},
    {false, '>', '>', false, Typed},
    {false, '.', '.', false, Typed},
    {false, '=', '=', false, Typed},
    {false, '+', '+', false, Typed},
    {false, '-', '-', false, Typed},
};

}  // namespace

void HandleRuleLineKey(RuleLineSession& s, PcKey key) {
  const bool extended = key.ch == 0;
  if (extended && MoveForKey(s.state, key.scan, s.world.session.ScreenLines)) return;
  const uint8_t k = extended ? key.scan : key.ch;
  for (const Binding& b : kKeys) {
    if (b.extended != extended || k < b.first || k > b.last) continue;
    if (b.onRuleName || s.state.CursorLine > 1) b.action(s, key);
    return;
  }
}

}  // namespace kirvo
