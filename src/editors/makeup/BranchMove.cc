/*
 * Exchanges the contents of two adjacent IF-lines and rewrites the two references that named them,
 * so that each still reaches the same content. MoveBranch makes all its checks before its first
 * write, which is why a refusal leaves the tables untouched. It relies on the tree being whole,
 * with one reference to each line below A.
 */
#include "editors/makeup/BranchMove.h"

#include <utility>

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

constexpr int kRefCells[] = {3, 5};

bool IsBranching(const LineCells& line) {
  return line[2] == code::kBranching;
}

int NamedLine(const LineCells& line, int refCell) {
  return static_cast<int>(line[refCell]) - code::kLabelRefBase;
}

// Whether a Branching-type line names a line at or before row: after the exchange its branch
// would stand above it (or be itself), which the tree of IF-lines never has.
bool NamesUpTo(const LineCells& line, int row) {
  if (!IsBranching(line)) return false;
  for (int refCell : kRefCells)
    if (NamedLine(line, refCell) <= row) return true;
  return false;
}

}  // namespace

bool MoveBranch(LineTables& tables, int branchRow, int refCell, int direction) {
  const int ifCount = tables.IfCount;
  if (branchRow < 1 || branchRow > ifCount || (refCell != 3 && refCell != 5)) return false;
  LineTable& rows = tables.IfTable;
  if (!IsBranching(rows[branchRow])) return false;
  const int moved = NamedLine(rows[branchRow], refCell);
  const int neighbour = moved + direction;
  if (moved <= branchRow || moved > ifCount || neighbour <= branchRow || neighbour > ifCount)
    return false;
  const int lower = std::max(moved, neighbour);
  if (NamesUpTo(rows[moved], lower) || NamesUpTo(rows[neighbour], lower)) return false;

  for (int row = 1; row <= ifCount; ++row) {
    if (!IsBranching(rows[row])) continue;
    const int other = NamedLine(rows[row], 3) == neighbour   ? 3
                      : NamedLine(rows[row], 5) == neighbour ? 5
                                                             : 0;
    if (other == 0) continue;
    rows[row][other] = code::LabelRef(static_cast<uint8_t>(moved));
    break;
  }
  rows[branchRow][refCell] = code::LabelRef(static_cast<uint8_t>(neighbour));
  // Cell 1, the label, stays with its row.
  for (int cell = 2; cell <= kLineCells; ++cell)
    std::swap(rows[moved][cell], rows[neighbour][cell]);
  return true;
}

}  // namespace kirvo
