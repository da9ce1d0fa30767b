// The keys that move the highlight of the alphabet grid, as (start cell, key, end cell) rows:
// wrap-arounds at every edge, the row and column the highlight never takes (row 1, column 1),
// and the five-column steps that stop short instead of wrapping.
#include <gtest/gtest.h>

#include "editors/alphabet/GridMoves.h"
#include "platform/Console.h"

namespace kirvo {
namespace {

constexpr PcKey Ext(uint8_t s) {
  return {0, s};
}

struct MoveCase {
  GridCell from;
  PcKey key;
  std::optional<GridCell> to;  // none: the key moves nothing
  bool horizontal = true;      // the column changes, not the row
};

// A grid of 3 features and 12 letters: rows 1..4, columns 1..13.
TEST(GridMovesTest, EveryMoveKeyFromItsEdges) {
  const MoveCase cases[] = {
      {{2, 1}, Ext(scan::kUp), GridCell{4, 1}, false},  // first name to the last name
      {{3, 1}, Ext(scan::kUp), GridCell{2, 1}, false},
      {{1, 5}, Ext(scan::kUp), GridCell{4, 5}, false},    // a letter to the last feature row
      {{4, 1}, Ext(scan::kDown), GridCell{2, 1}, false},  // last name to the first name
      {{4, 5}, Ext(scan::kDown), GridCell{1, 5}, false},  // last feature row to the letters
      {{1, 2}, Ext(scan::kLeft), GridCell{1, 13}},        // first letter to the last
      {{2, 1}, Ext(scan::kLeft), GridCell{2, 13}},        // a name to the row's last value
      {{1, 13}, Ext(scan::kRight), GridCell{1, 2}},       // last letter to the first
      {{3, 13}, Ext(scan::kRight), GridCell{3, 1}},       // last value to the feature's name
      {{1, 7}, Ext(scan::kHome), GridCell{1, 2}},
      {{3, 7}, Ext(scan::kHome), GridCell{3, 1}},
      {{3, 1}, Ext(scan::kHome), std::nullopt},
      {{3, 1}, Ext(scan::kEnd), GridCell{3, 13}},
      {{1, 4}, Ext(scan::kPgUp), GridCell{1, 4}, false},
      {{4, 4}, Ext(scan::kPgUp), GridCell{1, 4}, false},
      {{4, 1}, Ext(scan::kPgUp), GridCell{2, 1}, false},
      {{1, 4}, Ext(scan::kPgDn), GridCell{4, 4}, false},
      {{2, 1}, PcKey{key::kTab, 0}, GridCell{2, 6}},
      {{1, 7}, PcKey{key::kTab, 0}, GridCell{1, 12}},  // 7 + 5 = 12 letters: the last step
      {{1, 8}, PcKey{key::kTab, 0}, std::nullopt},     // never onto the last letter
      {{1, 7}, Ext(scan::kShiftTab), GridCell{1, 2}},
      {{2, 6}, Ext(scan::kShiftTab), std::nullopt},  // nothing left of column 7
      {{2, 2}, PcKey{'a', 0}, std::nullopt},
      {{2, 2}, Ext(scan::kInsert), std::nullopt},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from row " << c.from.row << ", column " << c.from.column
                                      << ", key " << int(c.key.ch) << "/" << int(c.key.scan));
    const auto move = HighlightMove(3, 12, c.from, c.key);
    ASSERT_EQ(move.has_value(), c.to.has_value());
    if (!move) continue;
    EXPECT_EQ(move->to, *c.to);
    EXPECT_EQ(move->horizontal, c.horizontal);
  }
}

// With no letters, the feature rows have the name column only, and End has nowhere to go.
TEST(GridMovesTest, AGridWithoutLettersKeepsToTheNames) {
  EXPECT_EQ(HighlightMove(2, 0, {2, 1}, Ext(scan::kLeft))->to, (GridCell{2, 1}));
  EXPECT_EQ(HighlightMove(2, 0, {2, 1}, Ext(scan::kRight))->to, (GridCell{2, 1}));
  EXPECT_FALSE(HighlightMove(2, 0, {2, 1}, Ext(scan::kEnd)));
}

}  // namespace
}  // namespace kirvo
