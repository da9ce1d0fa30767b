#pragma once
// "+" and "-" on a line reference of a Branching-type line: the named line changes places with
// its neighbour below or above, and the references that named the two follow their contents,
// so the rule tests the same thing with its lines in another order.
#include "model/LineTables.h"

namespace kirvo {

// branchRow is the Branching-type IF-line, refCell its highlighted reference (3 or 5),
// direction +1 (down) or -1 (up). False, with nothing changed, when the move is refused: the
// named line would leave the IF-lines, pass its own parent, or come before a line it names.
bool MoveBranch(LineTables& tables, int branchRow, int refCell, int direction);

}  // namespace kirvo
