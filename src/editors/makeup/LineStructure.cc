#include "editors/makeup/LineStructure.h"

#include <algorithm>

#include "editors/makeup/BranchEdits.h"
#include "editors/makeup/FeatureGroups.h"
#include "editors/makeup/LineKinds.h"
#include "editors/makeup/LineStructureBoxes.h"
#include "editors/makeup/RuleLineMovement.h"
#include "editors/makeup/ThenLineEdits.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

// The row of the line the highlight is on; none on the rule-name line or a row that holds no
// line (a THEN part without lines, read from a file).
LineCells* LineUnderHighlight(RuleLineState& state) {
  LineCells* row = MutableCursorRow(state);
  return row != nullptr && (*row)[cells::kLabel] != 0 ? row : nullptr;
}

bool OnBranching(const LineCells& row) {
  return row[cells::kGlosstype] == code::kBranching;
}

void WriteKind(World& world, RuleLineState& state, LineCells& row, uint8_t kind) {
  WriteTemplate(row, kind, TemplateInsertLetter(world.alphabet));
  state.CursorCell = 1;
}

int ThenNumber(const RuleLineState& state) {
  return state.CursorLine - (state.tables.IfCount + 1);
}

// The screen shows screenLines - 1 display lines from TopLine; scrolling back after a line
// went may not leave the highlight below them.
void ScrollBack(RuleLineState& state, int lines, int screenLines) {
  state.TopLine = std::max(1, state.TopLine - lines);
  state.TopLine = std::max(state.TopLine, state.CursorLine - (screenLines - 2));
}

void MoveHighlightTo(RuleLineState& state, int displayLine, int screenLines) {
  while (state.CursorLine > displayLine) LineUp(state, screenLines);
  while (state.CursorLine < displayLine) LineDown(state, screenLines);
}

void InsertLine(World& world, RuleLineState& state) {
  const int screenLines = world.session.ScreenLines;
  state.CursorCell = 1;
  if (InIfPart(state)) {
    if (state.tables.IfCount + 2 > kEditorLineLimit) return ShowIfLineLimit(world);
    if (!MakeBranch(state.tables, state.CursorLine - 1)) return;
    LineDown(state, screenLines);
    LineDown(state, screenLines);
  } else {
    if (ThenLineCount(state.tables) >= kEditorLineLimit) return ShowThenLineLimit(world);
    if (!InsertThenLine(state.tables, ThenNumber(state))) return;
    LineDown(state, screenLines);
  }
}

void DeleteIfLine(World& world, RuleLineState& state) {
  const int screenLines = world.session.ScreenLines;
  if (state.tables.IfCount <= 1) return;
  if (OnBranching(*CursorRow(state))) {
    ShowBranchingNotDeleted(world);
  } else {
    const int parent = RemoveBranch(state.tables, state.CursorLine - 1);
    if (parent == 0) return;
    MoveHighlightTo(state, parent + 1, screenLines);
  }
  ScrollBack(state, 2, screenLines);
}

void DeleteThen(World& world, RuleLineState& state) {
  const int screenLines = world.session.ScreenLines;
  const int n = ThenNumber(state);
  const bool last = n == ThenLineCount(state.tables);
  if (!DeleteThenLine(state.tables, n)) return;
  if (last) LineUp(state, screenLines);
  ScrollBack(state, 1, screenLines);
}

void DeleteLine(World& world, RuleLineState& state) {
  state.CursorCell = 1;
  if (InIfPart(state)) return DeleteIfLine(world, state);
  DeleteThen(world, state);
}

// After a group went or came the highlight stays on a cell it may rest on.
void SettleCell(RuleLineState& state) {
  ClampCell(state);
  SkipHiddenCell(state, +1);
}

// Insert and Delete act on the line from its label or glosstype, and on a feature group from
// the cells of a Constant-type line's groups.
void LineOrGroup(World& world, RuleLineState& state, void (*lineEdit)(World&, RuleLineState&),
                 int (*groupEdit)(LineCells&, int)) {
  LineCells* row = LineUnderHighlight(state);
  if (row == nullptr) return;
  if (state.CursorCell <= cells::kGlosstype) return lineEdit(world, state);
  if ((*row)[cells::kGlosstype] != code::kConstant) return;
  state.CursorCell = groupEdit(*row, state.CursorCell);
  SettleCell(state);
}

}  // namespace

void NextLineKind(World& world, RuleLineState& state) {
  LineCells* row = LineUnderHighlight(state);
  if (row == nullptr) return;
  if (OnBranching(*row)) return ShowBranchingKeepsKind(world);
  WriteKind(world, state, *row, NextKindInCycle(InIfPart(state), (*row)[cells::kGlosstype]));
}

void LineKindByLetter(World& world, RuleLineState& state, uint8_t letter) {
  LineCells* row = LineUnderHighlight(state);
  if (row == nullptr || state.CursorCell > cells::kGlosstype) return;
  const uint8_t kind = KindOfLetter(InIfPart(state), (*row)[cells::kGlosstype], letter);
  if (kind == 0) return;
  if (OnBranching(*row)) return ShowBranchingKeepsKind(world);
  WriteKind(world, state, *row, kind);
}

void InsertAtCursor(World& world, RuleLineState& state) {
  LineOrGroup(world, state, InsertLine, InsertGroup);
}

void DeleteAtCursor(World& world, RuleLineState& state) {
  LineOrGroup(world, state, DeleteLine, DeleteGroup);
}

}  // namespace kirvo
