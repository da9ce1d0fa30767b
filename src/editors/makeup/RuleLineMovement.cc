/*
 * Moves the highlight and scrolls the display by changing only CursorLine, CursorCell and TopLine;
 * the tables are just read. MoveForKey looks a scan code up in kMovementKeys and runs its
 * operation. Moves between lines first pull the column back to a filled cell and then step off a
 * hidden one. A zero cell marks the end of a row's filled part.
 */
#include "editors/makeup/RuleLineMovement.h"

#include "model/TokenCodes.h"
#include "platform/Console.h"

namespace kirvo {

namespace {

bool OnLastThenLine(const RuleLineState& s) {
  return !InIfPart(s) && !ThenLineExists(s.tables, s.CursorLine - s.tables.IfCount);
}

bool InConstantLine(const RuleLineState& s) {
  const LineCells* row = CursorRow(s);
  return row != nullptr && (*row)[cells::kGlosstype] == code::kConstant;
}

// The display line after the last row either table can hold.
int LinesOfTables(const RuleLineState& s) {
  return s.tables.IfCount + 1 + kTableRows;
}

}  // namespace

// Stops at cell 1 even when that is zero, so an empty row still has a place for the highlight.
void ClampCell(RuleLineState& s) {
  const LineCells* row = CursorRow(s);
  if (row == nullptr) {
    s.CursorCell = 1;
    return;
  }
  if (s.CursorCell > kLineCells) s.CursorCell = kLineCells;
  while (s.CursorCell > 1 && (*row)[s.CursorCell] == 0) --s.CursorCell;
}

// Takes a single step and does not look at the cell it lands on; at either end of the row the
// highlight stays put.
void SkipHiddenCell(RuleLineState& s, int direction) {
  const LineCells* row = CursorRow(s);
  if (row == nullptr || !IsHiddenCell(*row, s.CursorCell)) return;
  const int next = s.CursorCell + direction;
  if (next >= 1 && next <= kLineCells) s.CursorCell = next;
}

void LineUp(RuleLineState& s, int /*screenLines*/) {
  if (s.CursorLine <= 1) return;
  --s.CursorLine;
  ClampCell(s);
  // Comes after ClampCell, because pulling the column back can itself end on a hidden cell.
  SkipHiddenCell(s, +1);
  if (s.CursorLine < s.TopLine) --s.TopLine;
}

void LineDown(RuleLineState& s, int screenLines) {
  if (s.CursorLine >= LinesOfTables(s)) return;
  ++s.CursorLine;
  ClampCell(s);
  SkipHiddenCell(s, +1);
  if (s.CursorLine >= screenLines + s.TopLine - 1) ++s.TopLine;
}

void CellLeft(RuleLineState& s) {
  if (s.CursorLine <= 1) return;
  if (s.CursorCell > 1) --s.CursorCell;
  // Keeps going left, so a hidden type cell is passed over instead of sending the highlight back
  // where it came from.
  SkipHiddenCell(s, -1);
}

void CellRight(RuleLineState& s) {
  if (s.CursorLine <= 1) return;
  // The bound is tested first, so the cell after the last is not read. A zero next cell stops the
  // highlight at the end of the filled part.
  if (s.CursorCell < kLineCells && CursorRow(s) != nullptr && (*CursorRow(s))[s.CursorCell + 1])
    ++s.CursorCell;
  SkipHiddenCell(s, +1);
}

void LineStart(RuleLineState& s) {
  s.CursorCell = 1;
}

void LineEnd(RuleLineState& s) {
  s.CursorCell = kLineCells;
  ClampCell(s);
}

void ToRuleName(RuleLineState& s) {
  s.CursorLine = s.CursorCell = s.TopLine = 1;
}

// Walks down from the top so that LineDown also settles TopLine. Without THEN-lines it stops on
// the first, empty THEN row; the second condition bounds the walk.
void ToLastThenLine(RuleLineState& s, int screenLines) {
  s.TopLine = 1;
  s.CursorLine = 1;
  while (!OnLastThenLine(s) && s.CursorLine < LinesOfTables(s)) LineDown(s, screenLines);
}

void GroupLeft(RuleLineState& s) {
  if (!InConstantLine(s)) return;
  // From inside a group this goes to the start of the group before, not of its own: from cell 12,
  // in the group at 11, to cell 7.
  s.CursorCell = s.CursorCell < cells::GroupAt(1).sign
                     ? cells::kLabel
                     : cells::GroupOf(s.CursorCell).sign - cells::kGroupCells;
}

void GroupRight(RuleLineState& s) {
  if (!InConstantLine(s)) return;
  const int next = s.CursorCell < cells::kFirstGroup
                       ? cells::kFirstGroup
                       : cells::GroupOf(s.CursorCell).sign + cells::kGroupCells;
  // An empty group is not entered; the highlight then stays where it is.
  if (next <= cells::kLastGroup && (*CursorRow(s))[next] != 0) s.CursorCell = next;
}

namespace {

// Down leaves the THEN part only for a THEN-line that exists.
void DownKey(RuleLineState& s, int screenLines) {
  // From the IF part Down always passes, so the first THEN row can be reached even while it is
  // empty.
  if (InIfPart(s) || ThenLineExists(s.tables, s.CursorLine - s.tables.IfCount))
    LineDown(s, screenLines);
}

struct MovementKey {
  uint8_t scanCode;
  void (*move)(RuleLineState&, int screenLines);
};

constexpr MovementKey kMovementKeys[] = {
    {scan::kUp, LineUp},
    {scan::kDown, DownKey},
    {scan::kLeft, [](RuleLineState& s, int) { CellLeft(s); }},
    {scan::kRight, [](RuleLineState& s, int) { CellRight(s); }},
    {scan::kHome, [](RuleLineState& s, int) { LineStart(s); }},
    {scan::kEnd, [](RuleLineState& s, int) { LineEnd(s); }},
    {scan::kPgUp, [](RuleLineState& s, int) { ToRuleName(s); }},
    {scan::kPgDn, ToLastThenLine},
    {scan::kCtrlLeft, [](RuleLineState& s, int) { GroupLeft(s); }},
    {scan::kCtrlRight, [](RuleLineState& s, int) { GroupRight(s); }},
};

}  // namespace

// True means the key is a movement key, even if the highlight could not move; HandleRuleLineKey
// then looks no further.
bool MoveForKey(RuleLineState& s, uint8_t scanCode, int screenLines) {
  for (const MovementKey& k : kMovementKeys) {
    if (k.scanCode != scanCode) continue;
    k.move(s, screenLines);
    return true;
  }
  return false;
}

}  // namespace kirvo
