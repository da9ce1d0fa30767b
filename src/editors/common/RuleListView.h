#pragma once
// Drawing a rule list: the page of names in lower case, the highlighted one whole in the
// highlight colours, every other with its initial coloured (the letter that jumps to it), and
// "..." below the page when more rules follow. The makeup editor's list and the order
// editor's SUPPLY list are the same view in different places.
#include "editors/common/RuleListNavigation.h"
#include "model/World.h"

namespace kirvo {

// Where the list is drawn, in absolute columns and rows.
struct RuleListArea {
  int left = 1, right = 80;            // columns of the names
  int clearTop = 1, clearBottom = 25;  // rows blanked before the page is painted
  int top = 1;                         // row of the first name
};

// The row of the highlighted name.
int HighlightRow(const RuleListArea& area, const RuleListState& state);

// Blanks the area and paints the page; an empty RuleList shows the "no-name rule" line.
// Clears state.repaint.
void PaintRuleList(World& world, const RuleListArea& area, RuleListState& state);

// One rule up or down, redrawing just the two names concerned; when the page scrolled,
// state.repaint is left set for the caller's next paint.
void HighlightPrevRule(World& world, const RuleListArea& area, RuleListState& state);
void HighlightNextRule(World& world, const RuleListArea& area, RuleListState& state);

}  // namespace kirvo
