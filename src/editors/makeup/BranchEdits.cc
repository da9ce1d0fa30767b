/*
 * Keeps the rows of the IF-lines, their label cells and the references in Branching-type lines in
 * step while lines come and go in pairs. Both edits make their checks before the first write, so a
 * refusal leaves the tables as they were. They then renumber the references while IfCount still
 * has its old value, and move the rows afterwards. Neither edit runs the whole-tree check itself.
 */
#include "editors/makeup/BranchEdits.h"

#include <algorithm>
#include <array>

#include "editors/makeup/LineKinds.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

bool IsBranching(const LineCells& line) {
  return line[cells::kGlosstype] == code::kBranching;
}

// The label a reference cell names, 0 for a cell that is no reference.
int Named(const LineCells& line, int cell) {
  const uint8_t c = line[cell];
  // The base code itself is turned away too, which leaves 0 free to mean "no reference".
  if (c <= code::kLabelRefBase || c > code::kLabelRefBase + code::kLastIfLabel) return 0;
  return c - code::kLabelRefBase;
}

// Every reference that names a line is given the label relabel(label) says.
template <typename Relabel>
void RenameReferences(LineTables& t, Relabel relabel) {
  for (int row = 1; row <= t.IfCount; ++row) {
    LineCells& line = t.IfTable[row];
    if (!IsBranching(line)) continue;
    for (int cell : cells::kReferenceCells) {
      const int label = Named(line, cell);
      if (label >= 1 && label <= t.IfCount)
        line[cell] = code::LabelRef(static_cast<uint8_t>(relabel(label)));
    }
  }
}

void Relabel(LineCells& line, int label) {
  line[cells::kLabel] = static_cast<uint8_t>(label);
}

// How many Branching-type lines name the line, and the first of them (0 for none).
struct Namers {
  int count = 0;
  int first = 0;
};
Namers NamersOf(const LineTables& t, int label) {
  Namers n;
  for (int row = 1; row <= t.IfCount; ++row) {
    if (!IsBranching(t.IfTable[row])) continue;
    for (int cell : cells::kReferenceCells) {
      // References are counted, not lines: a line naming the label in both cells counts twice, and
      // RemoveBranch then refuses.
      if (Named(t.IfTable[row], cell) != label) continue;
      if (n.count++ == 0) n.first = row;
    }
  }
  return n;
}

}  // namespace

bool BranchingHolds(const LineTables& t) {
  if (t.IfCount < 1 || t.IfCount > kTableRows) return false;
  for (int row = 1; row <= kTableRows; ++row)
    if (t.IfTable[row][cells::kLabel] != (row <= t.IfCount ? row : 0)) return false;
  std::array<int, kTableRows + 1> names{};
  for (int row = 1; row <= t.IfCount; ++row) {
    const LineCells& line = t.IfTable[row];
    if (!IsBranching(line)) continue;
    for (int cell : cells::kReferenceCells) {
      const int label = Named(line, cell);
      // A cell without a reference gives 0 and fails here too. As references only point downwards,
      // no loop can form and line A cannot be named.
      if (label <= row || label > t.IfCount) return false;
      ++names[label];
    }
  }
  return std::all_of(names.begin() + 2, names.begin() + t.IfCount + 1,
                     [](int n) { return n == 1; });
}

bool MakeBranch(LineTables& t, int line) {
  if (line < 1 || line > t.IfCount || t.IfCount + 2 > kEditorLineLimit) return false;
  // References to the line itself stay, so its parent now reaches the new branch.
  RenameReferences(t, [line](int label) { return label > line ? label + 2 : label; });
  for (int row = t.IfCount; row > line; --row) {
    t.IfTable[row + 2] = t.IfTable[row];
    Relabel(t.IfTable[row + 2], row + 2);
  }
  t.IfCount += 2;
  LineCells& branch = t.IfTable[line];
  t.IfTable[line + 1] = branch;
  Relabel(t.IfTable[line + 1], line + 1);
  Relabel(t.IfTable[line + 2], line + 2);
  WriteTemplate(t.IfTable[line + 2], code::kConstant, 0);
  branch.fill(0);
  Relabel(branch, line);
  branch[cells::kGlosstype] = code::kBranching;
  branch[cells::kBranching.refA] = code::LabelRef(static_cast<uint8_t>(line + 1));
  branch[cells::kBranching.conjunction] = code::kAnd;
  branch[cells::kBranching.refB] = code::LabelRef(static_cast<uint8_t>(line + 2));
  return true;
}

int RemoveBranch(LineTables& t, int x) {
  if (t.IfCount > kTableRows || x < 1 || x > t.IfCount || IsBranching(t.IfTable[x])) return 0;
  const Namers namers = NamersOf(t, x);
  if (namers.count != 1) return 0;
  const int parent = namers.first;
  const LineCells& p = t.IfTable[parent];
  const int refA = Named(p, cells::kBranching.refA), refB = Named(p, cells::kBranching.refB);
  const int sibling = refA == x ? refB : refA;
  if (sibling < 1 || sibling > t.IfCount || sibling == x || sibling == parent) return 0;

  const auto after = [x, sibling](int label) {
    return label - (label > x ? 1 : 0) - (label > sibling ? 1 : 0);
  };
  const int newParent = after(parent);
  // This must precede the copy below: a sibling that is itself a branch then brings references
  // already renumbered.
  RenameReferences(t, [&](int label) { return label == sibling ? newParent : after(label); });
  std::copy(t.IfTable[sibling].begin() + cells::kGlosstype, t.IfTable[sibling].end(),
            t.IfTable[parent].begin() + cells::kGlosstype);
  // Starting from zeros leaves the two rows freed at the end empty, as BranchingHolds demands.
  LineTable closed{};
  for (int row = 1; row <= t.IfCount; ++row) {
    if (row == x || row == sibling) continue;
    closed[after(row)] = t.IfTable[row];
    Relabel(closed[after(row)], after(row));
  }
  t.IfTable = closed;
  t.IfCount -= 2;
  return newParent;
}

}  // namespace kirvo
