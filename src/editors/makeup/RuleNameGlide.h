#pragma once
// The start of the rule-line editor: the chosen rule's name slides from its place in the rule
// list to the top-left corner, where the editor shows it.
#include <string_view>

#include "model/World.h"

namespace kirvo {

// The position of the writing after the i-th (1..10), starting from the list's column 50 of
// highlightRow.
struct GlidePosition {
  int column;
  int row;
};
GlidePosition GlidePositionAfter(int writing, int highlightRow);

// Ten writings 100 ms apart, none erased, then half a second.
void GlideRuleName(World& world, std::string_view name, int highlightRow);

}  // namespace kirvo
