#pragma once
// Which cell of a line-table row holds what, for every line kind: the one map of the rows of
// model/LineTables. Cell 1 is the label and cell 2 the glosstype in every kind; the body
// follows from cell 3 in the order the token list holds its operands (model/LineDecoder), a
// location in two cells, its type and then its value (of a search location the sign and the
// feature folded into one cell). The tables' loading and storing, the editor's cell roles,
// templates, moves and help, the rule display and the prose all take their cells from here,
// so a kind's cells are changed here or nowhere.
#include <cstdint>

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
  kLocationType,   // 73 or 74
  kLocationValue,  // of a word-position or relative location
  kSearchSign,     // the 75 cell of a search location, shown as the search's sign
  kSearchFeature,  // the cell after a 75: feature code, + 200 for a minus search
  kRelation,
  kComparison,
  kCount,
  kLabelRef,
  kConjunction,
  kLetter,  // the letter of an INSERT line
};

// By place alone, so never a search's cells. Cells 1 and 2 are the label and the glosstype
// whatever the glosstype holds.
CellHolds WhatCellHolds(uint8_t glosstype, int cell);

// Whether the cell holds a location's type in a line of this glosstype. Every location takes
// two cells in the tables, so each kind has its locations at fixed cells; only there is a 75
// a search, since a letter to insert or a location value may be 75 as well.
inline bool IsLocationTypeCell(uint8_t glosstype, int cell) {
  return WhatCellHolds(glosstype, cell) == CellHolds::kLocationType;
}

}  // namespace kirvo
