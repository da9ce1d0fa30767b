// The map of each line kind's cells, written out as one letter a cell: every reader of the
// line tables places its cells by it, so a slip here would move a cell for all of them.
#include <gtest/gtest.h>

#include <string>

#include "model/LineKindCells.h"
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

TEST(LineKindCellsTest, LocationsAreFoundOnlyAtTheirTypeCells) {
  EXPECT_TRUE(IsLocationTypeCell(code::kConstant, cells::GroupAt(9).location.type));
  EXPECT_FALSE(IsLocationTypeCell(code::kConstant, cells::GroupAt(10).location.type));
  EXPECT_FALSE(IsLocationTypeCell(code::kInsert, cells::kInsert.letter));
  EXPECT_FALSE(IsLocationTypeCell(code::kBranching, 3));
  EXPECT_EQ(cells::GroupOf(cells::GroupAt(4).location.Value()).sign, cells::GroupAt(4).sign);
}

}  // namespace
}  // namespace kirvo::testing
