// The map of each line kind's cells, written out as one letter a cell: every reader of the
// line tables places its cells by it, so a slip here would move a cell for all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/LineKindCells.h"
#include "model/LineTables.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

char Letter(CellHolds holds) {
  switch (holds) {
    case CellHolds::kNothing:
      return '.';
    case CellHolds::kLabel:
      return 'L';
    case CellHolds::kGlosstype:
      return 'G';
    case CellHolds::kSign:
      return 'S';
    case CellHolds::kFeature:
      return 'F';
    case CellHolds::kLocationType:
      return 'T';
    case CellHolds::kLocationValue:
      return 'V';
    case CellHolds::kSearchSign:
      return 's';
    case CellHolds::kSearchFeature:
      return 'f';
    case CellHolds::kRelation:
      return 'R';
    case CellHolds::kComparison:
      return 'C';
    case CellHolds::kCount:
      return 'N';
    case CellHolds::kLabelRef:
      return 'B';
    case CellHolds::kConjunction:
      return 'J';
    case CellHolds::kLetter:
      return 'I';
  }
  return '?';
}

// Cells 0 to 43, so that both ends of the row show.
std::string Map(uint8_t glosstype) {
  std::string map;
  for (int cell = 0; cell <= cells::kLast + 1; ++cell)
    map += Letter(WhatCellHolds(glosstype, cell));
  return map;
}

std::string Padded(std::string map) {
  map.resize(cells::kLast + 2, '.');
  return map;
}

TEST(LineKindCellsTest, EachKindHoldsItsOperandsInReadingOrderFromCellThree) {
  std::string groups;
  for (int n = 0; n < cells::kMaxGroups; ++n) groups += "SFTV";
  const struct {
    uint8_t glosstype;
    std::string map;  // from cell 0
  } cases[] = {
      {code::kConstant, ".LG" + groups},
      {code::kAlpha, ".LGFTVRFTV"},
      {code::kCount, ".LGSFTVTVCN"},
      {code::kBranching, ".LGBJB"},
      {code::kInsert, ".LGITV"},
      {code::kDelete, ".LGTV"},
      {code::kSwap, ".LGTVTV"},
      // A glosstype of no kind still has its label and its glosstype.
      {0, ".LG"},
      {110, ".LG"},
      {118, ".LG"},
      {255, ".LG"},
  };
  for (const auto& c : cases) EXPECT_EQ(Map(c.glosstype), Padded(c.map)) << int{c.glosstype};
}

// A row's cells by place and value: a 75 makes a search only in a location's type cell, and
// an empty cell holds nothing.
TEST(LineKindCellsTest, ARowTellsASearchLocationAndAnEmptyCellApart) {
  const struct {
    std::vector<uint8_t> cells;  // from cell 1
    std::string holds;           // from cell 1, up to cell 12
  } cases[] = {
      {{3, 113, 121, 29, 75, 122, 73, 59, 92, 100}, "LGSFsfTVCN.."},
      {{201, 115, 75, 75, 31}, "LGIsf......."},
      {{201, 115, 75, 74, 75}, "LGITV......."},
      {{1, 111, 121, 31, 74, 60, 122, 32, 75, 33}, "LGSFTVSFsf.."},
  };
  for (const auto& c : cases) {
    LineCells line{};
    std::copy(c.cells.begin(), c.cells.end(), line.begin() + 1);
    std::string holds;
    for (int cell = 1; cell <= 12; ++cell) holds += Letter(WhatCellHolds(line, cell));
    EXPECT_EQ(holds, c.holds) << holds;
  }
}

TEST(LineKindCellsTest, LocationsAreFoundOnlyAtTheirTypeCells) {
  EXPECT_TRUE(IsLocationTypeCell(code::kConstant, cells::GroupAt(9).location.type));
  EXPECT_FALSE(IsLocationTypeCell(code::kConstant, cells::GroupAt(10).location.type));
  EXPECT_FALSE(IsLocationTypeCell(code::kInsert, cells::kInsert.letter));
  EXPECT_FALSE(IsLocationTypeCell(code::kBranching, 3));
  EXPECT_EQ(cells::GroupOf(cells::GroupAt(4).location.Value()).sign, cells::GroupAt(4).sign);
}

}  // namespace
}  // namespace kirvo::testing
