#include "editors/makeup/RuleLineKeys.h"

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
  // A renamed rule of the list took its new place when it was renamed.
  if (!s.edit.existing) s.world.model.LinkRule(s.edit.rule);
  s.end = RuleEditEnd::kIncorporated;
}

void Forget(RuleLineSession& s, PcKey) {
  if (AskForget(s.world)) s.end = RuleEditEnd::kForgotten;
}

void ContextHelp(RuleLineSession& s, PcKey) {
  if (const int topic = HelpTopicForCell(s.state)) s.world.session.HelpPage = topic;
  ShowHelp(s.world);
}

// Only a rule of the list can be renamed here: a new rule got its name a moment ago.
void Rename(RuleLineSession& s) {
  if (s.edit.existing && RenameRule(s.world, s.edit.rule)) s.nameChanged = true;
}

void Step(RuleLineSession& s, PcKey key) {
  s.state.StepForward = key.ch == ' ';
  if (s.state.CursorLine == 1) return Rename(s);
  // On a label the line is told in prose; elsewhere the cell's value steps. Both come with
  // the line builders.
}

void Tab(RuleLineSession& s, PcKey) {
  if (s.state.CursorLine == 1) return Rename(s);
  // Each cell's Tab comes with the line builders.
}

// The keys that change the lines' structure or a cell's value, which the line builders and
// the structural edits bring; until then they leave the lines as they are.
void ChangesLines(RuleLineSession&, PcKey) {}

struct Binding {
  bool extended;
  uint8_t first, last;  // a character range, or one scan code
  bool onRuleName;      // whether it acts on the rule-name line
  Action action;
};

constexpr Binding kKeys[] = {
    {true, scan::kF1, scan::kF1, true, ContextHelp},
    {true, scan::kInsert, scan::kInsert, false, ChangesLines},
    {true, scan::kDelete, scan::kDelete, false, ChangesLines},
    {true, scan::kShiftTab, scan::kShiftTab, false, ChangesLines},
    {false, key::kEnter, key::kEnter, true, Incorporate},
    {false, key::kEsc, key::kEsc, true, Forget},
    {false, key::kSpace, key::kSpace, true, Step},
    {false, key::kBackspace, key::kBackspace, true, Step},
    {false, key::kTab, key::kTab, true, Tab},
    {false, 'A', 'Z', false, ChangesLines},
    {false, 'a', 'z', false, ChangesLines},
    {false, '0', '9', false, ChangesLines},
    {false, '<', '<', false, ChangesLines},
    {false, ',', ',', false, ChangesLines},
    {false, '>', '>', false, ChangesLines},
    {false, '.', '.', false, ChangesLines},
    {false, '=', '=', false, ChangesLines},
    {false, '+', '+', false, ChangesLines},
    {false, '-', '-', false, ChangesLines},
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
