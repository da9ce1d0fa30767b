// The highlight's movement over a rule's lines, key by key, without a screen.
#include <gtest/gtest.h>

#include <string>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/RuleLineMovement.h"
#include "platform/Console.h"

namespace kirvo {
namespace {

using testing::PlainLine;
using testing::StateOf;
using testing::Tables;

// Sets a highlight on small hand-built line tables, sends a key or calls a movement function, and
// compares the resulting line, cell and top line. The case table tries single keys from chosen
// places, while the later tests call LineDown, LineUp and ToLastThenLine directly to follow the
// scrolling. Tables fills the cells, StateOf adds a position, and the movement functions change
// that state in place. Of the 24 screen lines passed in, 23 show display lines, which fixes the
// expected top lines.
constexpr int kScreenLines = 24;

// Display lines: 1 the name, 2 A, 3 B, 4 THEN-line 1, 5 THEN-line 2.
LineTables Rule() {
  // The first code of a line goes into cell 1, so the cell numbers in the cases can be counted off
  // here. In A the highlight passes over cells 2 and 5, and its groups begin at cells 3 and 7. In
  // B it can rest on cell 2 but passes over cell 7.
  return Tables({
      {1, 111, 121, 32, 74, 60, 122, 31, 74, 61},  // A: two groups, ten cells
      {2, 113, 121, 32, 74, 61, 73, 59, 93, 101},  // B: COUNT, ten cells
      {201, 111, 121, 44, 74, 60},                 // 1: six cells
      {202, 116, 75, 231},                         // 2: DELETE at a search location
  });
}

struct Place {
  int line, cell, top;
};

struct MoveCase {
  const char* what;
  Place from;
  uint8_t key;
  Place to;
};

TEST(RuleLineMovement, EveryKeyFromItsPlaces) {
  const MoveCase cases[] = {
      {"Up on the rule-name line", {1, 1, 1}, scan::kUp, {1, 1, 1}},
      {"Down from the name to the label of A", {1, 1, 1}, scan::kDown, {2, 1, 1}},
      {"Down keeps the column", {2, 10, 1}, scan::kDown, {3, 10, 1}},
      {"Down from the last IF-line to a shorter THEN-line 1", {3, 10, 1}, scan::kDown, {4, 6, 1}},
      {"Down on the last THEN-line", {5, 4, 1}, scan::kDown, {5, 4, 1}},
      {"Up to the name line's only cell", {2, 6, 1}, scan::kUp, {1, 1, 1}},
      {"Up lands beside a hidden cell", {3, 5 + 1, 1}, scan::kUp, {2, 6, 1}},
      {"Up from a short line to a column whose type cell is hidden",
       {4, 5, 1},
       scan::kUp,
       {3, 6, 1}},
      {"Up above the top line scrolls", {3, 1, 3}, scan::kUp, {2, 1, 2}},
      {"Right over the hidden glosstype", {2, 1, 1}, scan::kRight, {2, 3, 1}},
      {"Right over a hidden location type", {2, 4, 1}, scan::kRight, {2, 6, 1}},
      {"Right at the end of the line", {2, 10, 1}, scan::kRight, {2, 10, 1}},
      {"Right onto the word COUNT", {3, 1, 1}, scan::kRight, {3, 2, 1}},
      {"Right onto a word-position location's value", {3, 6, 1}, scan::kRight, {3, 8, 1}},
      {"Right onto a search location's sign", {5, 2, 1}, scan::kRight, {5, 3, 1}},
      {"Left over the hidden glosstype", {2, 3, 1}, scan::kLeft, {2, 1, 1}},
      {"Left over a hidden location type", {2, 6, 1}, scan::kLeft, {2, 4, 1}},
      {"Left on the label", {2, 1, 1}, scan::kLeft, {2, 1, 1}},
      {"Right on the rule-name line", {1, 1, 1}, scan::kRight, {1, 1, 1}},
      {"Home", {2, 8, 1}, scan::kHome, {2, 1, 1}},
      {"End", {2, 1, 1}, scan::kEnd, {2, 10, 1}},
      {"End on the rule-name line", {1, 1, 1}, scan::kEnd, {1, 1, 1}},
      {"PgUp", {5, 4, 3}, scan::kPgUp, {1, 1, 1}},
      {"PgDn keeps the column as Down does", {2, 6, 1}, scan::kPgDn, {5, 4, 1}},
      {"Ctrl+Left on the label", {2, 1, 1}, scan::kCtrlLeft, {2, 1, 1}},
      {"Ctrl+Left from the first group", {2, 4, 1}, scan::kCtrlLeft, {2, 1, 1}},
      {"Ctrl+Left from the second group", {2, 8, 1}, scan::kCtrlLeft, {2, 3, 1}},
      {"Ctrl+Right from the label", {2, 1, 1}, scan::kCtrlRight, {2, 3, 1}},
      {"Ctrl+Right to the second group", {2, 4, 1}, scan::kCtrlRight, {2, 7, 1}},
      {"Ctrl+Right past the last group", {2, 7, 1}, scan::kCtrlRight, {2, 7, 1}},
      {"Ctrl+Right in a Count-type line", {3, 1, 1}, scan::kCtrlRight, {3, 1, 1}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    RuleLineState s = StateOf(Rule(), c.from.line, c.from.cell, c.from.top);
    EXPECT_TRUE(MoveForKey(s, c.key, kScreenLines));
    EXPECT_EQ(s.CursorLine, c.to.line);
    EXPECT_EQ(s.CursorCell, c.to.cell);
    EXPECT_EQ(s.TopLine, c.to.top);
  }
}

TEST(RuleLineMovement, OtherKeysMoveNothing) {
  for (uint8_t key : {scan::kInsert, scan::kDelete, scan::kF1, scan::kShiftTab, scan::kCtrlPgUp}) {
    RuleLineState s = StateOf(Rule(), 2, 3);
    EXPECT_FALSE(MoveForKey(s, key, kScreenLines));
    EXPECT_EQ(s.CursorLine, 2);
    EXPECT_EQ(s.CursorCell, 3);
  }
}

// Fourteen IF-lines and twenty-five THEN-lines: forty display lines.
LineTables FortyLines() {
  LineTables t;
  for (int i = 1; i <= 14; ++i) {
    const auto line = PlainLine(static_cast<uint8_t>(i));
    for (std::size_t c = 0; c < line.size(); ++c) t.IfTable[i][c + 1] = line[c];
  }
  for (int n = 1; n <= 25; ++n) {
    const auto line = PlainLine(static_cast<uint8_t>(200 + n));
    for (std::size_t c = 0; c < line.size(); ++c) t.ThenTable[n][c + 1] = line[c];
  }
  t.IfCount = 14;
  return t;
}

TEST(RuleLineMovement, DownScrollsOnceTheHighlightLeavesTheScreen) {
  RuleLineState s = StateOf(FortyLines(), 23, 1, 1);
  LineDown(s, kScreenLines);
  EXPECT_EQ(s.TopLine, 2);
  LineDown(s, kScreenLines);
  EXPECT_EQ(s.TopLine, 3);
  for (int i = 0; i < 20; ++i) LineUp(s, kScreenLines);
  EXPECT_EQ(s.CursorLine, 5);
  EXPECT_EQ(s.TopLine, 3);
  LineUp(s, kScreenLines);
  LineUp(s, kScreenLines);
  EXPECT_EQ(s.TopLine, 3);
  LineUp(s, kScreenLines);
  EXPECT_EQ(s.CursorLine, 2);
  EXPECT_EQ(s.TopLine, 2);
}

TEST(RuleLineMovement, PgDnFollowsTheLastOfFortyLinesWithTheTopLine) {
  RuleLineState s = StateOf(FortyLines(), 5, 4, 2);
  ToLastThenLine(s, kScreenLines);
  EXPECT_EQ(s.CursorLine, 40);
  // The last of the 23 display lines shown.
  EXPECT_EQ(s.TopLine, 18);
}

TEST(RuleLineMovement, ARuleWithoutThenLinesKeepsTheHighlightInTheTables) {
  RuleLineState s = StateOf(Tables({PlainLine(1)}));
  ToLastThenLine(s, kScreenLines);
  EXPECT_EQ(s.CursorLine, 3);
  EXPECT_EQ(s.CursorCell, 1);
  EXPECT_TRUE(MoveForKey(s, scan::kDown, kScreenLines));
  EXPECT_EQ(s.CursorLine, 3);
}

}  // namespace
}  // namespace kirvo
