/*
 * Adds and removes rows of ThenTable while keeping the labels consecutive. Row 1 is the first
 * line, and a zero label marks the end, so both edits count the lines first and refuse a number
 * outside 1 to that count.
 */
#include "editors/makeup/ThenLineEdits.h"

#include "editors/makeup/LineKinds.h"
#include "model/TokenCodes.h"

namespace kirvo {

int ThenLineCount(const LineTables& t) {
  int n = 0;
  while (n < kEditorLineLimit && t.ThenTable[n + 1][cells::kLabel] != 0) ++n;
  return n;
}

bool InsertThenLine(LineTables& t, int n) {
  const int count = ThenLineCount(t);
  if (n < 1 || n > count || count >= kEditorLineLimit) return false;
  // Runs from the bottom so no row is overwritten before it is copied: with 3 lines and n = 1, row
  // 3 goes to 4, then 2 to 3.
  for (int row = count; row > n; --row) {
    t.ThenTable[row + 1] = t.ThenTable[row];
    t.ThenTable[row + 1][cells::kLabel] = code::ThenLabel(row + 1);
  }
  t.ThenTable[n + 1][cells::kLabel] = code::ThenLabel(n + 1);
  WriteTemplate(t.ThenTable[n + 1], code::kConstant, 0);
  return true;
}

bool DeleteThenLine(LineTables& t, int n) {
  const int count = ThenLineCount(t);
  if (n < 1 || n > count || count < 2) return false;
  for (int row = n; row < count; ++row) {
    t.ThenTable[row] = t.ThenTable[row + 1];
    t.ThenTable[row][cells::kLabel] = code::ThenLabel(row);
  }
  // The old last row is now a duplicate; clearing it restores the zero label that ends the count.
  t.ThenTable[count].fill(0);
  return true;
}

}  // namespace kirvo
