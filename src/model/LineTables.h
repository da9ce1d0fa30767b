#pragma once
// A rule as the rule-line editor, its display and the prose see it: two tables of lines, each
// line a row of one-byte cells. Cell 1 is the label (1..26 for IF-lines, 200 + n for THEN-line
// n), cell 2 the glosstype, cells 3.. the codes of the line body in reading order, then zero
// cells; model/LineKindCells says which cell holds what. A row whose cell 1 is 0 is no line. The
// codes are the token codes, with one difference: a search location (75, sign, feature code in a
// token list) takes two cells, 75 and the feature code for a plus sign or the feature code + 200
// for a minus sign.
//
// LoadLineTables and StoreLineTables are a pure pair: storing what was loaded from a rule that
// fits (CheckTableFit) gives back the same token lists, IF-lines last line first as the
// condition tests read them. Search locations fold in both parts alike, so that every
// location of every line kind takes two cells.
#include <array>
#include <cstdint>
#include <vector>

#include "model/LineKindCells.h"
#include "model/LoadedModel.h"

namespace kirvo {

inline constexpr int kTableRows = 26;              // rows 1..26: a file may hold IF-lines A to Z
inline constexpr int kLineCells = cells::kLast;    // cells 1..42 of a line
inline constexpr int kEditorLineLimit = 25;        // lines the editor adds in either part
inline constexpr uint8_t kMinusFeatureCell = 200;  // added to a search feature of sign minus

// Cells 1..42; [0] is unused so that a cell's index is its number.
using LineCells = std::array<uint8_t, kLineCells + 1>;
// Rows 1..26; [0] is unused so that an IF-line's row is its label, a THEN-line's its number.
using LineTable = std::array<LineCells, kTableRows + 1>;

struct LineTables {
  LineTable IfTable{};
  LineTable ThenTable{};
  int IfCount = 0;  // IF-lines, in rows 1..IfCount
  friend bool operator==(const LineTables&, const LineTables&) = default;
};

// What the cell of the row holds, by its place in the line's kind and, for a location, by
// whether it is a search; kNothing for an empty cell. The editor acts on a cell by what it
// holds, and only when its value is one the cell can hold, so a stray code in a line read
// from a file is never stepped as something it is not.
CellHolds WhatCellHolds(const LineCells& line, int cell);

// Why a rule cannot be edited in the tables without losing part of it (a hand-written file
// may hold what the editor never makes).
enum class TableFit {
  kFits,
  kLineTooLong,        // a line of more than 42 cells
  kThenNumberTooHigh,  // a THEN-line numbered above 25 (or 0)
  kLabelTwice,         // two lines of one label: one row cannot hold both
  // A line the end of its list cuts short (a Count-type line without its count too), an
  // unknown glosstype or one its part cannot hold, an IF label outside A..Z, or a code that
  // the cells cannot give back: a 0, which a row takes for an empty cell (an INSERT of byte
  // 0, a location value of -60), or a search feature that does not fold into one cell.
  kFaultyList,
  // The lines are not A, B, C ... (held last line first) or 1, 2, 3 ... (first line first)
  // as the lists hold them: the rows would put them in another order or keep a gap.
  kLinesOutOfOrder,
};
TableFit CheckTableFit(const RuleRecord& rule);

// Fills both tables from the rule's token lists; of a rule that does not fit, whatever has
// no row or no cell is left out. The codes found after a 75 where a sign should be (the cell
// is then left 0) are returned in the order met, for the editor to report: such a rule still
// fits, and storing it drops the search's sign and feature.
std::vector<uint8_t> LoadLineTables(const RuleRecord& rule, LineTables& tables);

// New token lists built from the tables become the rule's lines (through the model, so that
// its revision is bumped).
void StoreLineTables(LoadedModel& model, const RuleRecord* rule, const LineTables& tables);

// The rule the rule-line editor has open. Its edits are in the editor's tables, no part of the
// model until they are incorporated, but unsaved work all the same: whatever saves the makeup
// before the program ends incorporates them first.
struct RuleBeingEdited {
  const RuleRecord* rule = nullptr;
  const LineTables* tables = nullptr;  // the editor's, as the user has made them
  LineTables loaded;                   // as they were loaded from the rule
  bool linked = false;                 // a rule of RuleList; false: a new rule

  bool Changed() const { return !linked || *tables != loaded; }
  // The tables become the rule's lines, and a new rule joins RuleList.
  void Incorporate(LoadedModel& model);
};

}  // namespace kirvo
