#pragma once
// What the rule-line editor holds while a rule is edited: the rule's lines as tables and the
// highlight over them. Display lines are numbered from 1: the rule-name line, then the IF-lines
// A, B ... (display line label + 1), then THEN-lines 1, 2 ... (display line IfCount + 1 + n).
#include <cstdint>

#include "model/LineTables.h"

namespace kirvo {

struct RuleLineState {
  LineTables tables;
  int CursorLine = 1;  // display line of the highlight
  int CursorCell = 1;  // cell 1..42 under the highlight; 1 on the rule-name line
  int TopLine = 1;     // first display line on the screen
  bool StepForward = true;
};

// The rule-name line counts as IF part.
inline bool InIfPart(const RuleLineState& s) {
  return s.CursorLine <= s.tables.IfCount + 1;
}

// The row of a display line, or none for the rule-name line and lines past the tables.
const LineCells* RowOfLine(const RuleLineState& s, int displayLine);
inline const LineCells* CursorRow(const RuleLineState& s) {
  return RowOfLine(s, s.CursorLine);
}
LineCells* MutableCursorRow(RuleLineState& s);

// The cell under the highlight; 0 on the rule-name line.
uint8_t CursorCellValue(const RuleLineState& s);

// Whether THEN-line n (1-based) is a line of the tables.
bool ThenLineExists(const LineTables& t, int n);

// Cells a line kind places a location type in (73, 74 or 75 follows in the table).
inline bool IsLocationTypeCell(const LineCells& line, int cell) {
  return IsLocationTypeCell(line[cells::kGlosstype], cell);
}
// The cells the highlight never rests on: a word-position or relative location's type cell
// (the location is one item, reached through its value) and the glosstype of the kinds that
// show no word for it.
bool IsHiddenCell(const LineCells& line, int cell);

}  // namespace kirvo
