// Insert and Delete on a line's label, as the rule-line editor calls them: IF-lines in branch
// pairs, THEN-lines one by one, where the highlight and the scroll go, the boxes at the
// limits, and lines the makeup file carries unchanged.
#include <gtest/gtest.h>

#include "editors/LineStructureTestSupport.h"
#include "editors/makeup/BranchEdits.h"
#include "editors/makeup/LineStructure.h"
#include "editors/makeup/RuleDisplay.h"
#include "model/MakeupReader.h"
#include "model/MakeupWriter.h"
#include "model/TokenWalker.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::Chain;
using testing::PlainLine;
using testing::RowCells;
using testing::StateOf;
using testing::Tables;

Cells Then(int n, uint8_t feature) {
  return {static_cast<uint8_t>(200 + n), 111, 121, feature, 74, 60};
}

// The features of the THEN-lines in order.
std::vector<int> ThenFeatures(const LineTables& t) {
  std::vector<int> features;
  for (int n = 1; n <= kTableRows && t.ThenTable[n][1] != 0; ++n) {
    EXPECT_EQ(t.ThenTable[n][1], 200 + n);
    features.push_back(t.ThenTable[n][4] - 30);
  }
  return features;
}

class LineStructureEdit : public testing::LineStructureTest {};

TEST_F(LineStructureEdit, InsertOnTheOnlyIfLineMakesItABranchAndDeleteUndoesIt) {
  const Cells a = {1, 111, 122, 44, 74, 61};
  RuleLineState s = StateOf(Tables({a, Then(1, 31)}), 2, 1);
  InsertAtCursor(t.world, s);
  EXPECT_EQ(RowCells(s.tables.IfTable[1]), (Cells{1, 114, 142, 81, 143}));
  EXPECT_EQ(RowCells(s.tables.IfTable[2]), (Cells{2, 111, 122, 44, 74, 61}));
  EXPECT_EQ(RowCells(s.tables.IfTable[3]), (Cells{3, 111, 121, 31, 74, 60}));
  EXPECT_EQ(s.CursorLine, 4);  // on C, the new line
  EXPECT_EQ(s.CursorCell, 1);

  for (int line : {3, 4}) {
    SCOPED_TRACE(line);
    RuleLineState back = s;
    back.CursorLine = line;
    DeleteAtCursor(t.world, back);
    EXPECT_EQ(back.tables.IfCount, 1);
    EXPECT_EQ(RowCells(back.tables.IfTable[1]), line == 3 ? (Cells{1, 111, 121, 31, 74, 60}) : a);
    EXPECT_EQ(back.CursorLine, 2);
    EXPECT_EQ(back.tables.ThenTable, s.tables.ThenTable);
  }
}

TEST_F(LineStructureEdit, DeleteInTheIfPartGoesToTheParentAndScrollsBack) {
  // A names B and E, B names C and D; the highlight on C, the screen from B on.
  RuleLineState s = StateOf(Tables({{1, 114, 142, 81, 145},
                                    {2, 114, 143, 82, 144},
                                    PlainLine(3),
                                    {4, 111, 122, 32, 74, 60},
                                    {5, 111, 121, 44, 73, 61},
                                    Then(1, 31)}),
                            4, 1, 3);
  DeleteAtCursor(t.world, s);
  EXPECT_EQ(RowCells(s.tables.IfTable[1]), (Cells{1, 114, 142, 81, 143}));
  EXPECT_EQ(RowCells(s.tables.IfTable[2]), (Cells{2, 111, 122, 32, 74, 60}));
  EXPECT_EQ(RowCells(s.tables.IfTable[3]), (Cells{3, 111, 121, 44, 73, 61}));
  EXPECT_EQ(s.CursorLine, 3);
  EXPECT_EQ(s.TopLine, 1);
  EXPECT_TRUE(BranchingHolds(s.tables));
}

TEST_F(LineStructureEdit, AfterADeleteTheHighlightStaysOnTheScreen) {
  // The highlight on X, the last row shown; its parent W names it and Y, below the screen.
  RuleLineState s = StateOf(Chain(25), 25, 1, 3);
  DeleteAtCursor(t.world, s);
  EXPECT_EQ(s.CursorLine, 24);
  EXPECT_EQ(s.TopLine, 2);
}

TEST_F(LineStructureEdit, DeleteLeavesTheOnlyLinesAndTheRuleNameAlone) {
  const LineTables one = Tables({PlainLine(1), Then(1, 31)});
  for (int line : {1, 2, 3}) {
    SCOPED_TRACE(line);
    RuleLineState s = StateOf(one, line, 1);
    DeleteAtCursor(t.world, s);
    InsertAtCursor(t.world, s);
    if (line == 1) {
      EXPECT_EQ(s.tables.IfTable, one.IfTable);
    }
    EXPECT_EQ(s.tables.IfCount, line == 2 ? 3 : 1);
    EXPECT_EQ(ThenFeatures(s.tables), line == 3 ? (std::vector<int>{1, 1}) : std::vector{1});
  }
}

TEST_F(LineStructureEdit, ARowThatHoldsNoLineIsLeftAlone) {
  // A rule read from a file without THEN-lines, the highlight below line A.
  const LineTables noThen = Tables({PlainLine(1)});
  RuleLineState s = StateOf(noThen, 3, 1);
  EXPECT_FALSE(ShowsBox([&] { InsertAtCursor(t.world, s); }));
  EXPECT_FALSE(ShowsBox([&] { LineKindByLetter(t.world, s, 'D'); }));
  NextLineKind(t.world, s);
  DeleteAtCursor(t.world, s);
  EXPECT_EQ(s.tables.ThenTable, noThen.ThenTable);
  EXPECT_EQ(s.CursorLine, 3);
}

TEST_F(LineStructureEdit, ABranchingTypeLineIsNotDeleted) {
  RuleLineState s = StateOf(Chain(3), 2, 1, 4);
  EXPECT_TRUE(ShowsBox([&] { DeleteAtCursor(t.world, s); }));
  EXPECT_TRUE(testing::ScreenMatches(box, R"(


















                                            ╔═════════════════════════════════╗
                                            ║ To alter a Branching-type line, ║
                                            ║ delete one of its branches.     ║
                                            ║ Now press any key to continue.  ║
                                            ╚═════════════════════════════════╝
)"));
  EXPECT_EQ(s.tables.IfTable, Chain(3).IfTable);
  EXPECT_EQ(s.TopLine, 2);
}

TEST_F(LineStructureEdit, TwoMoreIfLinesMayNotPass25) {
  for (int count : {23, 24, 25}) {
    SCOPED_TRACE(count);
    // On the last IF-line, shown at the foot of the screen.
    RuleLineState s = StateOf(Chain(count), count + 1, 1, count - 20);
    const bool refused = ShowsBox([&] { InsertAtCursor(t.world, s); });
    EXPECT_EQ(refused, count > 23);
    EXPECT_EQ(s.tables.IfCount, refused ? count : 25);
    EXPECT_EQ(s.CursorLine, refused ? count + 1 : 26);
    EXPECT_EQ(s.TopLine, refused ? count - 20 : 4);  // scrolled with it
  }
}

TEST_F(LineStructureEdit, TheIfLineLimitStandsUnderTheRulesRows) {
  RuleLineState s = StateOf(Chain(25), 3, 1);
  ShowRule(t.world, s, "R");
  EXPECT_TRUE(ShowsBox([&] { InsertAtCursor(t.world, s); }));
  EXPECT_TRUE(testing::ScreenMatches(box, R"(
  R
  A:  B and C
  B:  +cons(*)
  C:  D and E
  D:  +cons(*)
  E:  F and G
  F:  +cons(*)
  G:  H and I
  H:  +cons(*)
  I:  J and K
  J:  +cons(*)
  K:  L and M
  L:  +cons(*)
  M:  N and O
  N:  +cons(*)
  O:  P and Q
  P:  +cons(*)
  Q:  R and S
  R:  +cons(*)
  ┌──────────────────────────────────────┐
  │  No more than 25 If-lines permitted. │
  │  Press any key to continue.          │
  └──────────────────────────────────────┘
  ... <Enter> = Incorporate          <Esc> = Quit          <F1> = Help
)"));
}

TEST_F(LineStructureEdit, InsertInTheThenPartAddsTheTemplateAfterTheLine) {
  RuleLineState s = StateOf(Tables({PlainLine(1), Then(1, 32), Then(2, 33), Then(3, 34)}), 4, 1);
  InsertAtCursor(t.world, s);  // on THEN-line 2
  EXPECT_EQ(ThenFeatures(s.tables), (std::vector<int>{2, 3, 1, 4}));
  EXPECT_EQ(RowCells(s.tables.ThenTable[3]), (Cells{203, 111, 121, 31, 74, 60}));
  EXPECT_EQ(s.CursorLine, 5);
  EXPECT_EQ(s.tables.IfCount, 1);
}

TEST_F(LineStructureEdit, TwentyFiveThenLinesAreAll) {
  LineTables full = Tables({PlainLine(1)});
  for (int n = 1; n <= 25; ++n) {
    const Cells line = Then(n, 31);
    std::copy(line.begin(), line.end(), full.ThenTable[n].begin() + 1);
  }
  RuleLineState s = StateOf(full, 10, 1);
  EXPECT_TRUE(ShowsBox([&] { InsertAtCursor(t.world, s); }));
  EXPECT_TRUE(testing::ScreenMatches(box, R"(






                   ┌────────────────────────────────────────┐
                   │  No more than 25 Then-lines permitted. │
                   │  Press any key to continue.            │
                   └────────────────────────────────────────┘
)"));
  EXPECT_EQ(s.tables.ThenTable, full.ThenTable);
  EXPECT_EQ(s.CursorLine, 10);
}

TEST_F(LineStructureEdit, DeleteInTheThenPartClosesUp) {
  const LineTables tables =
      Tables({PlainLine(1), Then(1, 32), Then(2, 33), Then(3, 34), Then(4, 35)});
  struct Case {
    int line, top;
    std::vector<int> features;
    int lineAfter, topAfter;
  };
  const Case cases[] = {
      {4, 1, {2, 4, 5}, 4, 1},  // the second: the third takes its place under the highlight
      {3, 2, {3, 4, 5}, 3, 1},  // the first, scrolled: the screen scrolls back one line
      {6, 3, {2, 3, 4}, 5, 2},  // the last: the highlight goes up with it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RuleLineState s = StateOf(tables, c.line, 3, c.top);
    s.CursorCell = 1;
    DeleteAtCursor(t.world, s);
    EXPECT_EQ(ThenFeatures(s.tables), c.features);
    EXPECT_EQ(RowCells(s.tables.ThenTable[4]), Cells{});
    EXPECT_EQ(s.CursorLine, c.lineAfter);
    EXPECT_EQ(s.TopLine, c.topAfter);
  }
}

// Lines the edits made go into the rule, out to the makeup text and back in unchanged.
TEST_F(LineStructureEdit, EditedLinesComeBackFromTheMakeupFile) {
  t.catalogue.ModelName = "T";
  const RuleRecord* rule = t.model.NewRule("EDITED");
  t.model.LinkRule(rule);
  RuleLineState s;
  LoadLineTables(*rule, s.tables);
  s.CursorLine = 2;
  InsertAtCursor(t.world, s);  // A: B and C, the highlight on C
  LineKindByLetter(t.world, s, 'C');
  s.CursorLine = 3;
  InsertAtCursor(t.world, s);  // B: C and D, the COUNT line now E
  LineKindByLetter(t.world, s, 'V');
  s.CursorLine = 4;
  s.CursorCell = 3;
  for (int i = 0; i < 9; ++i) InsertAtCursor(t.world, s);
  s.CursorLine = 7;
  s.CursorCell = 1;
  for (char kind : {'I', 'D', 'S', 'V'}) {
    InsertAtCursor(t.world, s);
    LineKindByLetter(t.world, s, static_cast<uint8_t>(kind));
  }
  ASSERT_TRUE(BranchingHolds(s.tables));
  StoreLineTables(t.model, rule, s.tables);
  const std::vector<uint8_t> ifCodes = ListCodes(rule->ifLines);
  const std::vector<uint8_t> thenCodes = ListCodes(rule->thenLines);

  const std::string text = MakeupText(t.world, t.notices);
  t.model.Release();
  TextSource source(text);
  ReadMakeup(t.world, source, t.notices);
  const RuleRecord* read = t.model.FindRule("EDITED");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(ListCodes(read->ifLines), ifCodes);
  EXPECT_EQ(ListCodes(read->thenLines), thenCodes);
  LineTables back;
  EXPECT_TRUE(LoadLineTables(*read, back).empty());
  EXPECT_EQ(back.IfTable, s.tables.IfTable);
  EXPECT_EQ(back.ThenTable, s.tables.ThenTable);
  EXPECT_EQ(ThenFeatures(back).size(), 5u);
}

}  // namespace
}  // namespace kirvo
