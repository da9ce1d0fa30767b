#pragma once
// The IF-lines as a tree: line A is the root, and every other line is named by exactly one
// Branching-type line above it. Lines come and go only in pairs, by turning a line into a
// branch and back, so that the tree stays whole. Pure operations on the tables; a line is
// given by its label (its row).
#include "model/LineTables.h"

namespace kirvo {

// The tree the editor keeps: rows 1..IfCount are the lines (labelled by their row, the rows
// after them empty), every line but A is named exactly once, by a Branching-type line above
// it, and no reference names anything else.
bool BranchingHolds(const LineTables& tables);

// Line L becomes a Branching-type line naming L + 1 "and" L + 2: L + 1 takes L's former
// content, L + 2 is the template line, and the lines after L move two rows down, the
// references to them with them. False, and nothing changes, when the part would hold more
// than 25 lines.
bool MakeBranch(LineTables& tables, int line);

// Line x goes with its sibling S, and their parent P (the first Branching-type line from A
// naming x) takes S's content, so that whatever named P now reaches it. The lines after them
// close up and every reference is renumbered to name the same content as before. Returns
// P's label afterwards, or 0 when nothing changed: x is a Branching-type line, or the tree
// around x is not one the editor could have made (no parent, a second line naming x, a
// sibling that is no line).
int RemoveBranch(LineTables& tables, int line);

}  // namespace kirvo
