/*
 * Turns the editing keys for the highlighted cell into changes of the line tables. Each entry
 * point hands the key to a step function, which answers with a CellEffect, and Perform carries
 * that effect out. Perform is the one place where effects lead to boxes, choosers, a new line kind
 * or a moved branch, so a new effect needs its case there.
 */
#include "editors/makeup/LineBuilders.h"

#include "editors/makeup/BranchMove.h"
#include "editors/makeup/CellSteps.h"
#include "editors/makeup/FeatureChooser.h"
#include "editors/makeup/LetterStrip.h"
#include "editors/makeup/LineStructure.h"
#include "editors/makeup/ProsePanel.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// A minus "segment" would ask for no segment at all, which no line can test or make.
void RefuseSegmentMinus(World& world) {
  Console& con = world.console;
  NormalColours(world);
  OpenBox(world, 20, 8, 73, 11);
  con.WriteLine("┌───────────────────────────────────────────────────┐"_cp);
  con.WriteLine("│  For the feature \"segment\",                       │"_cp);
  con.WriteLine("│  the value \"-\" has not been assigned a function.  │"_cp);
  // Written without a line end: the window is four rows high (8 to 11) and this is the fourth, so
  // a line end here would scroll the top border away.
  con.Write("└───────────────────────────────────────────────────┘"_cp);
  WaitForAnyKey(world);
  CloseBox(world);
}

void ChooseCellFeature(World& world, RuleLineState& state) {
  // A reference into the table itself, so the assignment below is the edit. The row is not tested
  // for null: the effect may only be performed while the highlight is on a table row.
  uint8_t& cell = (*MutableCursorRow(state))[state.CursorCell];
  int index = FeatureIndexOfCell(cell);
  ChooseFeature(world, index);
  cell = FeatureCellFor(cell, index);
}

void Perform(World& world, RuleLineState& state, CellEffect effect) {
  switch (effect) {
    case CellEffect::kShowProse:
      return ShowProse(world, state);
    case CellEffect::kRefuseSegmentMinus:
      return RefuseSegmentMinus(world);
    case CellEffect::kChooseFeature:
      return ChooseCellFeature(world, state);
    case CellEffect::kChooseLetter:
      return ChooseLetter(world, (*MutableCursorRow(state))[state.CursorCell]);
    case CellEffect::kNextLineKind:
      return NextLineKind(world, state);
    case CellEffect::kMoveBranchDown:
    case CellEffect::kMoveBranchUp:
      MoveBranch(state.tables, state.CursorLine - 1, state.CursorCell,
                 effect == CellEffect::kMoveBranchDown ? 1 : -1);
      return;
    case CellEffect::kNone:
      return;
  }
}

}  // namespace

void CycleCell(World& world, RuleLineState& state) {
  LineCells* row = MutableCursorRow(state);
  if (row == nullptr) return;
  Perform(world, state, StepCell(*row, state.CursorCell, state.StepForward, world.alphabet));
}

void TabCell(World& world, RuleLineState& state) {
  Perform(world, state, TabStep(state, world.alphabet));
}

void ShiftTabCell(World& world, RuleLineState& state) {
  Perform(world, state, ShiftTabStep(state));
}

void TypedCellKey(World& world, RuleLineState& state, uint8_t ch) {
  LineCells* row = MutableCursorRow(state);
  if (row == nullptr) return;
  Perform(world, state, TypeOnCell(*row, state.CursorCell, InIfPart(state), ch));
}

}  // namespace kirvo
