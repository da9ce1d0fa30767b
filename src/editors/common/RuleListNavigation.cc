/*
 * Keeps a position and a pointer into the linked RuleList in step while moving through it. Single
 * steps shift the page by one row when needed, a jump walks the list from its head, and the search
 * is built from single steps. A page that moves sets repaint, which nothing here clears.
 */
#include "editors/common/RuleListNavigation.h"

#include <algorithm>

namespace kirvo {

namespace {

bool Begins(const RuleListState& state, char letter) {
  return state.current != nullptr && !state.current->name.empty() &&
         state.current->name[0] == letter;
}

std::size_t PageLines(const RuleListState& state) {
  // Counts a page as at least one line, so that a zero or negative pageLines cannot wrap around in
  // the unsigned type.
  return static_cast<std::size_t>(std::max(state.pageLines, 1));
}

}  // namespace

void StartRuleList(RuleListState& state, const LoadedModel& model) {
  state.selection = 1;
  state.firstShown = 1;
  state.current = model.RuleList;
  state.repaint = true;
}

bool SelectPrevRule(RuleListState& state) {
  if (state.selection <= 1 || state.current == nullptr) return false;
  if (state.selection == state.firstShown && state.firstShown > 1) {
    --state.firstShown;
    state.repaint = true;
  }
  --state.selection;
  state.current = state.current->prev;
  return true;
}

bool SelectNextRule(RuleListState& state, const LoadedModel& model) {
  if (state.selection >= model.RuleCount || state.current == nullptr) return false;
  // At the bottom row the page scrolls: with 24 lines from 1, stepping from 24 to 25 makes
  // firstShown 2.
  if (state.selection >= state.firstShown + PageLines(state) - 1) {
    ++state.firstShown;
    state.repaint = true;
  }
  ++state.selection;
  state.current = state.current->next;
  return true;
}

void SelectRuleAt(RuleListState& state, const LoadedModel& model, std::size_t position) {
  position = std::clamp<std::size_t>(position, 1, std::max<std::size_t>(model.RuleCount, 1));
  state.selection = position;
  state.current = model.RuleList;
  for (std::size_t p = 1; p < position && state.current != nullptr; ++p) {
    state.current = state.current->next;
  }
  const std::size_t lines = PageLines(state);
  if (state.firstShown > position) state.firstShown = position;
  // Position 30 on a 24-line page from 1 becomes its last row, with firstShown 7.
  if (position >= state.firstShown + lines) state.firstShown = position - lines + 1;
  state.repaint = true;
}

void SearchRuleByInitial(RuleListState& state, const LoadedModel& model, char letter) {
  const std::size_t start = state.selection;
  if (state.selection < model.RuleCount) {
    // Steps before it tests, so a rule under the selection that already matches is passed over.
    while (SelectNextRule(state, model) && !Begins(state, letter)) {
    }
  }
  if (Begins(state, letter)) return;
  while (SelectPrevRule(state)) {
  }
  if (Begins(state, letter) || start <= 1) return;
  while (SelectNextRule(state, model) && !Begins(state, letter) && state.selection != start) {
  }
}

}  // namespace kirvo
