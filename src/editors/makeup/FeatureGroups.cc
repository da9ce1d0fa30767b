/*
 * Treats a Constant-type line as a packed run of four-cell groups and opens or closes a gap by
 * shifting the cells after it. The run ends at the first group whose sign cell is 0, so the groups
 * must stay contiguous; DeleteGroup keeps this by zeroing the four cells freed at the end.
 */
#include "editors/makeup/FeatureGroups.h"

#include <algorithm>

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

constexpr int kLastGroupCell = kFirstGroupCell + (kMaxGroups - 1) * kGroupCells;  // 39

// The first cell of the group holding the cell.
int GroupStart(int cell) {
  // Cell 9 is 2 past the start of its group, so this gives 7. Cells before 3 give no valid start,
  // and callers check InGroups before using the result.
  return cell - (cell - kFirstGroupCell) % kGroupCells;
}

bool InGroups(int cell) {
  return cell >= kFirstGroupCell && cell <= kLineCells;
}

}  // namespace

int GroupCount(const LineCells& line) {
  int n = 0;
  while (n < kMaxGroups && line[kFirstGroupCell + n * kGroupCells] != 0) ++n;
  return n;
}

int InsertGroup(LineCells& line, int cursorCell) {
  const int at = GroupStart(cursorCell) + kGroupCells;
  if (!InGroups(cursorCell) || at > kLastGroupCell || line[kLastGroupCell] != 0) return cursorCell;
  // The last group's cells fall off the end only when they are the empty cells 39..42.
  std::copy_backward(line.begin() + at, line.end() - kGroupCells, line.end());
  const uint8_t group[] = {code::kPlus, code::Feature(1), code::kRelative, code::kLocationBase};
  std::copy(std::begin(group), std::end(group), line.begin() + at);
  return cursorCell + kGroupCells;
}

int DeleteGroup(LineCells& line, int cursorCell) {
  if (!InGroups(cursorCell) || GroupCount(line) < 2) return cursorCell;
  const int at = GroupStart(cursorCell);
  std::copy(line.begin() + at + kGroupCells, line.end(), line.begin() + at);
  std::fill(line.end() - kGroupCells, line.end(), uint8_t{0});
  // From cell 12 the highlight goes to 8; from cell 4 it stays, now on the group that moved up.
  return cursorCell >= kFirstGroupCell + kGroupCells ? cursorCell - kGroupCells : cursorCell;
}

}  // namespace kirvo
