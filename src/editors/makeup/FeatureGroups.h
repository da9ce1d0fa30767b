#pragma once
// The feature groups of a Constant-type line (their cells are in model/LineKindCells): a line
// holds 1 to 10 of them. Pure operations on one row; each returns the highlight's new cell.
#include "model/LineTables.h"

namespace kirvo {

int GroupCount(const LineCells& line);

// A template group (+ feature 1 at the focus) after the one holding the cell, the later
// groups one place right, the highlight on the same cell of the new group. A line of ten
// groups is left alone, and so is a cell before the first group.
int InsertGroup(LineCells& line, int cursorCell);

// The group holding the cell goes, the later ones one place left; the highlight stays on its
// cell, or the same cell of the group before when it was past the first. The last group
// stays.
int DeleteGroup(LineCells& line, int cursorCell);

}  // namespace kirvo
