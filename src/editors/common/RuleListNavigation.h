#pragma once
// Moving through RuleList by position: the selection of a rule list (the makeup editor's list,
// the order editor's SUPPLY list), the page of names it shows and the rule at the selection.
// Positions are counted from 1 and are as wide as RuleCount, so a makeup of any size lists
// and scrolls without wrapping. Nothing here draws; see RuleListView.h.
#include <cstddef>

#include "model/LoadedModel.h"

namespace kirvo {

struct RuleListState {
  std::size_t selection = 1;            // position of the highlighted rule
  std::size_t firstShown = 1;           // position of the rule on the first row of the page
  int pageLines = 24;                   // names on a page
  const RuleRecord* current = nullptr;  // the rule at the selection; none for an empty list
  bool repaint = true;                  // the page moved: paint the whole list again
};

// Back to the first rule, on the first page.
void StartRuleList(RuleListState& state, const LoadedModel& model);

// One rule up or down; the page scrolls one row when the selection would leave it. At the
// first (last) rule nothing happens and false is returned.
bool SelectPrevRule(RuleListState& state);
bool SelectNextRule(RuleListState& state, const LoadedModel& model);

// The selection on the rule at the position (kept within 1..RuleCount), the page moved as
// little as it takes to show it. For the list after the model changed under it.
void SelectRuleAt(RuleListState& state, const LoadedModel& model, std::size_t position);

// The next rule whose stored name begins with the letter, going on from the first rule after
// the last; with no such rule the selection ends where it started.
void SearchRuleByInitial(RuleListState& state, const LoadedModel& model, char letter);

}  // namespace kirvo
