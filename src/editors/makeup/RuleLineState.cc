/*
 * Maps display lines to rows of the IF and THEN tables and answers what stands under the
 * highlight. Both tables are indexed from 1, and lines without a row give null or 0.
 */
#include "editors/makeup/RuleLineState.h"

#include "model/TokenCodes.h"

namespace kirvo {

const LineCells* RowOfLine(const RuleLineState& s, int displayLine) {
  const int ifCount = s.tables.IfCount;
  if (displayLine <= 1) return nullptr;
  if (displayLine <= ifCount + 1) {
    const int row = displayLine - 1;
    return row <= kTableRows ? &s.tables.IfTable[row] : nullptr;
  }
  const int row = displayLine - (ifCount + 1);
  return row <= kTableRows ? &s.tables.ThenTable[row] : nullptr;
}

LineCells* MutableCursorRow(RuleLineState& s) {
  // The cast is sound because s is not const here and the row lies inside its own tables.
  return const_cast<LineCells*>(CursorRow(s));
}

uint8_t CursorCellValue(const RuleLineState& s) {
  const LineCells* row = CursorRow(s);
  if (row == nullptr || s.CursorCell < 1 || s.CursorCell > kLineCells) return 0;
  return (*row)[s.CursorCell];
}

bool ThenLineExists(const LineTables& t, int n) {
  // A nonzero label marks a line as present; the range test comes first to keep the index inside
  // the table.
  return n >= 1 && n <= kTableRows && t.ThenTable[n][cells::kLabel] != 0;
}

bool IsHiddenCell(const LineCells& line, int cell) {
  if (cell < 1 || cell > kLineCells) return false;
  if (cell == cells::kGlosstype) {
    const uint8_t kind = line[cell];
    return kind == code::kConstant || kind == code::kAlpha || kind == code::kBranching;
  }
  const uint8_t c = line[cell];
  // The code alone does not decide: the line's kind must also place a location type in this cell.
  return (c == code::kWordPosition || c == code::kRelative) && IsLocationTypeCell(line, cell);
}

}  // namespace kirvo
