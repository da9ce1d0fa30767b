/*
 * Paints the page of rules that the state describes, or just the two names a step changes.
 * Painting walks the list from its head to firstShown and clears repaint; a step that scrolls sets
 * repaint again and draws nothing, so the caller has to paint afterwards.
 */
#include "editors/common/RuleListView.h"

#include <string>

#include "platform/LetterCase.h"
#include "ui/Colours.h"

namespace kirvo {

namespace {

// The name as the list shows it, cut to the area so that it never wraps.
std::string ShownName(const RuleListArea& area, const RuleRecord& rule) {
  // Both edge columns count, hence the 1: columns 1 to 80 hold 80 characters.
  std::string name =
      rule.name.str().substr(0, static_cast<std::size_t>(area.right - area.left + 1));
  LowerCaseString(name);
  return name;
}

void WriteName(World& world, const RuleListArea& area, int row, const RuleRecord& rule,
               bool highlighted) {
  Console& con = world.console;
  con.FullWindow();
  con.GotoXY(area.left, row);
  WriteListEntry(world, ShownName(area, rule), highlighted);
}

void Redraw(World& world, const RuleListArea& area, RuleListState& state,
            bool (*move)(World&, RuleListState&)) {
  // Taken before the move, which changes selection and with it the row of the old name.
  const int row = HighlightRow(area, state);
  const RuleRecord* before = state.current;
  if (before == nullptr || !move(world, state)) return;
  if (state.repaint) return;
  WriteName(world, area, row, *before, false);
  WriteName(world, area, HighlightRow(area, state), *state.current, true);
}

}  // namespace

int HighlightRow(const RuleListArea& area, const RuleListState& state) {
  // With top 3, firstShown 8 and selection 10 the name is on row 5.
  return area.top + static_cast<int>(state.selection - state.firstShown);
}

void PaintRuleList(World& world, const RuleListArea& area, RuleListState& state) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(area.left, area.clearTop, area.right, area.clearBottom);
  con.ClearWindow();
  con.FullWindow();
  state.repaint = false;
  const RuleRecord* rule = world.model.RuleList;
  for (std::size_t p = 1; p < state.firstShown && rule != nullptr; ++p) rule = rule->next;
  if (rule == nullptr) {
    con.GotoXY(area.left, area.top);
    WriteHighlighted(world, "no-name rule");
    con.Write("...");
    return;
  }
  int row = area.top;
  for (int shown = 0; shown < state.pageLines && rule != nullptr; ++shown, ++row) {
    WriteName(world, area, row, *rule, rule == state.current);
    rule = rule->next;
  }
  // A rule is left over, so more follow the page; the dots are dropped when the page already
  // reaches the bottom of the screen.
  if (rule != nullptr && row <= Screen::kRows) {
    con.GotoXY(area.left, row);
    con.Write("...");
  }
}

void HighlightPrevRule(World& world, const RuleListArea& area, RuleListState& state) {
  Redraw(world, area, state, [](World&, RuleListState& s) { return SelectPrevRule(s); });
}

void HighlightNextRule(World& world, const RuleListArea& area, RuleListState& state) {
  Redraw(world, area, state, [](World& w, RuleListState& s) { return SelectNextRule(s, w.model); });
}

}  // namespace kirvo
