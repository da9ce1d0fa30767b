/*
 * Counts, inserts and deletes the four-cell feature groups of one row by shifting cells, keeping
 * the groups packed from the first so that a zero sign cell marks their end.
 */
#include "editors/makeup/FeatureGroups.h"

#include <algorithm>

#include "editors/makeup/LineKinds.h"

namespace kirvo {

namespace {

using cells::kFirstGroup;
using cells::kGroupCells;
using cells::kLastGroup;
using cells::kMaxGroups;

bool InGroups(int cell) {
  return cell >= kFirstGroup && cell <= kLineCells;
}

}  // namespace

int GroupCount(const LineCells& line) {
  int n = 0;
  while (n < kMaxGroups && line[cells::GroupAt(n).sign] != 0) ++n;
  return n;
}

int InsertGroup(LineCells& line, int cursorCell) {
  // From cell 5, in the group at 3, the new group goes to 7..10 and the result is cell 9.
  const int at = cells::GroupOf(cursorCell).sign + kGroupCells;
  if (!InGroups(cursorCell) || at > kLastGroup || line[kLastGroup] != 0) return cursorCell;
  // The last group's cells fall off the end only when they are the empty cells 39..42.
  std::copy_backward(line.begin() + at, line.end() - kGroupCells, line.end());
  WriteTemplateGroup(line, cells::GroupOf(at));
  return cursorCell + kGroupCells;
}

int DeleteGroup(LineCells& line, int cursorCell) {
  if (!InGroups(cursorCell) || GroupCount(line) < 2) return cursorCell;
  const int at = cells::GroupOf(cursorCell).sign;
  std::copy(line.begin() + at + kGroupCells, line.end(), line.begin() + at);
  std::fill(line.end() - kGroupCells, line.end(), uint8_t{0});
  // Cell 9 becomes 5; cell 4 stays 4, where the second group has now moved in.
  return cursorCell >= kFirstGroup + kGroupCells ? cursorCell - kGroupCells : cursorCell;
}

}  // namespace kirvo
