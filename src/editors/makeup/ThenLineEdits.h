#pragma once
// THEN-lines added and removed: they are numbered 1, 2, 3 ... from row 1, so a line added or
// removed moves the lines after it and their numbers. Pure operations on the tables; a line
// is given by its number.
#include "model/LineTables.h"

namespace kirvo {

int ThenLineCount(const LineTables& tables);

// The template line becomes line n + 1. False, and nothing changes, at 25 lines.
bool InsertThenLine(LineTables& tables, int n);

// Line n goes and the lines after it move up. False, and nothing changes, for the only line.
bool DeleteThenLine(LineTables& tables, int n);

}  // namespace kirvo
