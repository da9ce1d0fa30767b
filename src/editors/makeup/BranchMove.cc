/*
 * Exchanges two adjacent IF-lines by swapping their contents and redirecting the references to
 * them. Every refusal comes before the first write. Labels stay with their rows, so only
 * references and the cells from the glosstype on change.
 */
#include "editors/makeup/BranchMove.h"

#include <utility>

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

bool IsBranching(const LineCells& line) {
  return line[cells::kGlosstype] == code::kBranching;
}

// No range check here: a cell below the base gives a negative number, which the callers'
// comparisons turn away.
int NamedLine(const LineCells& line, int refCell) {
  return static_cast<int>(line[refCell]) - code::kLabelRefBase;
}

// Whether a Branching-type line names a line at or before row: after the exchange its branch
// would stand above it (or be itself), which the tree of IF-lines never has.
bool NamesUpTo(const LineCells& line, int row) {
  if (!IsBranching(line)) return false;
  for (int refCell : cells::kReferenceCells)
    if (NamedLine(line, refCell) <= row) return true;
  return false;
}

}  // namespace

bool MoveBranch(LineTables& tables, int branchRow, int refCell, int direction) {
  const int ifCount = tables.IfCount;
  if (branchRow < 1 || branchRow > ifCount ||
      (refCell != cells::kBranching.refA && refCell != cells::kBranching.refB))
    return false;
  LineTable& rows = tables.IfTable;
  if (!IsBranching(rows[branchRow])) return false;
  const int moved = NamedLine(rows[branchRow], refCell);
  const int neighbour = moved + direction;
  if (moved <= branchRow || moved > ifCount || neighbour <= branchRow || neighbour > ifCount)
    return false;
  const int lower = std::max(moved, neighbour);
  if (NamesUpTo(rows[moved], lower) || NamesUpTo(rows[neighbour], lower)) return false;

  // The neighbour's reference is redirected before the moved one is written, or this search could
  // find the new value and turn it back. A branch naming 3 and 4 ends up naming 4 and 3.
  for (int row = 1; row <= ifCount; ++row) {
    if (!IsBranching(rows[row])) continue;
    const cells::BranchingCells& at = cells::kBranching;
    const int other = NamedLine(rows[row], at.refA) == neighbour   ? at.refA
                      : NamedLine(rows[row], at.refB) == neighbour ? at.refB
                                                                   : 0;
    if (other == 0) continue;
    rows[row][other] = code::LabelRef(static_cast<uint8_t>(moved));
    break;
  }
  rows[branchRow][refCell] = code::LabelRef(static_cast<uint8_t>(neighbour));
  for (int cell = cells::kGlosstype; cell <= kLineCells; ++cell)
    std::swap(rows[moved][cell], rows[neighbour][cell]);
  return true;
}

}  // namespace kirvo
