#pragma once
// Which cell of a line-table row holds what, for every line kind: the one map of the rows of
// model/LineTables. Cell 1 is the label and cell 2 the glosstype in every kind; the body
// follows from cell 3 in the order the token list holds its operands (model/LineDecoder), a
// location in two cells, its type and then its value (of a search location the sign and the
// feature folded into one cell). The tables' loading and storing, the editor's cell roles,
// templates, moves and help, the rule display and the prose all take their cells from here,
// so a kind's cells are changed here or nowhere.
#include <array>
#include <cstdint>

#include "model/TokenCodes.h"

namespace kirvo {

namespace cells {

inline constexpr int kLabel = 1;
inline constexpr int kGlosstype = 2;
inline constexpr int kFirstBody = 3;
inline constexpr int kLast = 42;  // a row holds cells 1..42

struct Location {
  int type;  // 73, 74 or 75
  constexpr int Value() const { return type + 1; }
};

// Constant-type: feature groups of sign, feature and location, four cells each from cell 3.
// Ten fit in a row, the last starting at cell 39.
struct Group {
  int sign;
  int feature;
  Location location;
};
inline constexpr int kFirstGroup = kFirstBody;
inline constexpr int kGroupCells = 4;
inline constexpr int kMaxGroups = 10;
inline constexpr int kLastGroup = kFirstGroup + (kMaxGroups - 1) * kGroupCells;

// Group n, counted from 0. A line read from a file may hold more groups than a row; their
// cells lie past cell 42.
constexpr Group GroupAt(int n) {
  const int start = kFirstGroup + n * kGroupCells;
  return {start, start + 1, {start + 2}};
}
// The group that holds the cell (cell 3 or later).
constexpr Group GroupOf(int cell) {
  return GroupAt((cell - kFirstGroup) / kGroupCells);
}

struct AlphaCells {
  int featureA;
  Location locationA;
  int relation;
  int featureB;
  Location locationB;
};
inline constexpr AlphaCells kAlpha{3, {4}, 6, 7, {8}};

struct CountCells {
  int sign;
  int feature;  // the counted feature
  Location from;
  Location to;
  int comparison;
  int count;
};
inline constexpr CountCells kCount{3, 4, {5}, {7}, 9, 10};

struct BranchingCells {
  int refA;
  int conjunction;
  int refB;
};
inline constexpr BranchingCells kBranching{3, 4, 5};
// Both cells that name a line, in reading order.
inline constexpr int kReferenceCells[] = {kBranching.refA, kBranching.refB};

struct InsertCells {
  int letter;
  Location location;
};
inline constexpr InsertCells kInsert{3, {4}};

struct DeleteCells {
  Location location;
};
inline constexpr DeleteCells kDelete{{3}};

struct SwapCells {
  Location a;
  Location b;
};
inline constexpr SwapCells kSwap{{3}, {5}};

}  // namespace cells

// What a cell holds by its place in its line kind. A location's two cells are its type and
// its value by place alone; what a row's cell holds (model/LineTables) also tells a search
// location's cells apart by the 75 in its type cell.
enum class CellHolds : uint8_t {
  kNothing,  // outside the row, past the kind's cells, or a body cell of an unknown kind
  kLabel,
  kGlosstype,
  kSign,           // of a Constant-type group or of the counted feature
  kFeature,        // a Constant-type group's, feature A or B, the counted feature
  kLocationType,   // by place alone any location's; of a row a 73 or a 74
  kLocationValue,  // by place alone any location's; of a row a word-position or relative one
  kSearchSign,     // the 75 cell of a search location, shown as the search's sign
  kSearchFeature,  // the cell after a 75: feature code, + 200 for a minus search
  kRelation,
  kComparison,
  kCount,
  kLabelRef,
  kConjunction,
  kLetter,  // the letter of an INSERT line
};

// ---- The map written out per cell, for asking by the cell's number.

namespace line_kind_cells {

using Row = std::array<CellHolds, cells::kLast + 1>;  // [0] unused, so a cell's index is its number

// Every glosstype from 111 (Constant-type) to 117 (SWAP).
constexpr int kKinds = code::kSwap - code::kConstant + 1;

constexpr void PutLocation(Row& row, cells::Location at) {
  row[at.type] = CellHolds::kLocationType;
  row[at.Value()] = CellHolds::kLocationValue;
}

constexpr Row RowOf(uint8_t glosstype) {
  Row row{};
  row[cells::kLabel] = CellHolds::kLabel;
  row[cells::kGlosstype] = CellHolds::kGlosstype;
  switch (glosstype) {
    case code::kConstant:
      for (int n = 0; n < cells::kMaxGroups; ++n) {
        const cells::Group g = cells::GroupAt(n);
        row[g.sign] = CellHolds::kSign;
        row[g.feature] = CellHolds::kFeature;
        PutLocation(row, g.location);
      }
      break;
    case code::kAlpha:
      row[cells::kAlpha.featureA] = CellHolds::kFeature;
      PutLocation(row, cells::kAlpha.locationA);
      row[cells::kAlpha.relation] = CellHolds::kRelation;
      row[cells::kAlpha.featureB] = CellHolds::kFeature;
      PutLocation(row, cells::kAlpha.locationB);
      break;
    case code::kCount:
      row[cells::kCount.sign] = CellHolds::kSign;
      row[cells::kCount.feature] = CellHolds::kFeature;
      PutLocation(row, cells::kCount.from);
      PutLocation(row, cells::kCount.to);
      row[cells::kCount.comparison] = CellHolds::kComparison;
      row[cells::kCount.count] = CellHolds::kCount;
      break;
    case code::kBranching:
      row[cells::kBranching.refA] = CellHolds::kLabelRef;
      row[cells::kBranching.conjunction] = CellHolds::kConjunction;
      row[cells::kBranching.refB] = CellHolds::kLabelRef;
      break;
    case code::kInsert:
      row[cells::kInsert.letter] = CellHolds::kLetter;
      PutLocation(row, cells::kInsert.location);
      break;
    case code::kDelete:
      PutLocation(row, cells::kDelete.location);
      break;
    case code::kSwap:
      PutLocation(row, cells::kSwap.a);
      PutLocation(row, cells::kSwap.b);
      break;
    default:
      break;
  }
  return row;
}

// Built at compile time; the editor asks for cells on every key and every drawn item.
inline constexpr std::array<Row, kKinds + 1> kRows = [] {
  std::array<Row, kKinds + 1> rows{};
  for (int k = 0; k < kKinds; ++k) rows[k] = RowOf(static_cast<uint8_t>(code::kConstant + k));
  rows[kKinds] = RowOf(0);  // any other glosstype: only the label and the glosstype
  return rows;
}();

}  // namespace line_kind_cells

// By place alone, so never a search's cells. Cells 1 and 2 are the label and the glosstype
// whatever the glosstype holds.
inline CellHolds WhatCellHolds(uint8_t glosstype, int cell) {
  using namespace line_kind_cells;
  if (cell < 1 || cell > cells::kLast) return CellHolds::kNothing;
  const int kind = glosstype - code::kConstant;
  return kRows[kind >= 0 && kind < kKinds ? kind : kKinds][cell];
}

// Whether the cell holds a location's type in a line of this glosstype. Every location takes
// two cells in the tables, so each kind has its locations at fixed cells; only there is a 75
// a search, since a letter to insert or a location value may be 75 as well.
inline bool IsLocationTypeCell(uint8_t glosstype, int cell) {
  return WhatCellHolds(glosstype, cell) == CellHolds::kLocationType;
}

}  // namespace kirvo
