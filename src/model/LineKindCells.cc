/*
 * Tells what a cell of a line-table row holds, from a table the compiler works out in advance.
 * RowOf lays out one glosstype's row from the cell numbers in the cells namespace, with Put
 * marking the two cells of each location; kRows gathers these rows, and WhatCellHolds only checks
 * its arguments and looks up the answer.
 */
#include "model/LineKindCells.h"

#include <array>

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

using Row = std::array<CellHolds, cells::kLast + 1>;  // [0] unused, so a cell's index is its number

// Every glosstype from 111 (Constant-type) to 117 (SWAP).
constexpr int kKinds = code::kSwap - code::kConstant + 1;

constexpr void Put(Row& row, cells::Location at) {
  row[at.type] = CellHolds::kLocationType;
  row[at.Value()] = CellHolds::kLocationValue;
}

constexpr Row RowOf(uint8_t glosstype) {
  // Value-initialised, so a cell not set below reads as kNothing, which must therefore stay the
  // enumerator of value 0. A DELETE row sets cells 1 to 4 and leaves 5 to 42 that way.
  Row row{};
  row[cells::kLabel] = CellHolds::kLabel;
  row[cells::kGlosstype] = CellHolds::kGlosstype;
  switch (glosstype) {
    case code::kConstant:
      // The tenth group (n = 9) starts at cell 39 and its location value lands in cell 42, the
      // last index of a Row. One more group would index past the array and stop the constant
      // evaluation of kRows.
      for (int n = 0; n < cells::kMaxGroups; ++n) {
        const cells::Group g = cells::GroupAt(n);
        row[g.sign] = CellHolds::kSign;
        row[g.feature] = CellHolds::kFeature;
        Put(row, g.location);
      }
      break;
    case code::kAlpha:
      row[cells::kAlpha.featureA] = CellHolds::kFeature;
      Put(row, cells::kAlpha.locationA);
      row[cells::kAlpha.relation] = CellHolds::kRelation;
      row[cells::kAlpha.featureB] = CellHolds::kFeature;
      Put(row, cells::kAlpha.locationB);
      break;
    case code::kCount:
      row[cells::kCount.sign] = CellHolds::kSign;
      row[cells::kCount.feature] = CellHolds::kFeature;
      Put(row, cells::kCount.from);
      Put(row, cells::kCount.to);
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
      Put(row, cells::kInsert.location);
      break;
    case code::kDelete:
      Put(row, cells::kDelete.location);
      break;
    case code::kSwap:
      Put(row, cells::kSwap.a);
      Put(row, cells::kSwap.b);
      break;
    default:
      break;
  }
  return row;
}

// Built once at compile time; the editor asks for a cell on every key and every drawn item.
constexpr std::array<Row, kKinds + 1> kRows = [] {
  std::array<Row, kKinds + 1> rows{};
  for (int k = 0; k < kKinds; ++k) rows[k] = RowOf(static_cast<uint8_t>(code::kConstant + k));
  rows[kKinds] = RowOf(0);  // any other glosstype: only the label and the glosstype
  return rows;
}();

}  // namespace

CellHolds WhatCellHolds(uint8_t glosstype, int cell) {
  if (cell < 1 || cell > cells::kLast) return CellHolds::kNothing;
  // The subtraction is done in int, so a glosstype below 111 goes negative instead of wrapping:
  // 117 gives 6, the SWAP row, while 0 gives -111 and 118 gives 7, both answered from the last
  // row.
  const int kind = glosstype - code::kConstant;
  return kRows[kind >= 0 && kind < kKinds ? kind : kKinds][cell];
}

}  // namespace kirvo
