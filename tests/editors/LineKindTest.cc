// A line's kind: the cycles Tab steps through, the letters that name a kind, the template
// each kind starts as, and the Branching-type line that keeps its kind.
#include <gtest/gtest.h>

#include "editors/LineStructureTestSupport.h"
#include "editors/makeup/LineKinds.h"
#include "editors/makeup/LineStructure.h"
#include "model/TokenCodes.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::PlainLine;
using testing::RowCells;
using testing::StateOf;
using testing::Tables;

using namespace code;

// Pins down how a rule line changes kind, first as plain functions that map a part and a kind, or
// a letter, to the next kind, then as edits on line tables. An edit that succeeds replaces the
// line's body with the new kind's template and puts the highlight on cell 1. An edit that does not
// apply must leave the cells alone, and on a Branching-type line it opens a box that explains why.
TEST(LineKind, TabStepsThroughEachPartsCycle) {
  struct Case {
    bool ifPart;
    uint8_t from, to;
  };
  // The IF cycle has three kinds and the THEN cycle five. COUNT is not in the THEN cycle, yet a
  // step from it there still leads back in, to Constant.
  const Case cases[] = {
      {true, kConstant, kAlpha},  {true, kAlpha, kCount},    {true, kCount, kConstant},
      {false, kConstant, kAlpha}, {false, kAlpha, kInsert},  {false, kInsert, kDelete},
      {false, kDelete, kSwap},    {false, kSwap, kConstant}, {false, kCount, kConstant},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.ifPart ? "IF " : "THEN ") << int{c.from});
    EXPECT_EQ(NextKindInCycle(c.ifPart, c.from), c.to);
  }
}

TEST(LineKind, LettersNameTheKindsOfTheirPart) {
  struct Case {
    bool ifPart;
    uint8_t kind;
    char letter;
    uint8_t wanted;  // 0: the letter names no kind there
  };
  // In the IF-part C serves two kinds, so the current kind decides: it gives COUNT, or Constant
  // when the line is a COUNT already. In the THEN-part it means Constant whatever the line is.
  // Small and capital letters count alike.
  const Case cases[] = {
      {true, kConstant, 'C', kCount},     {true, kAlpha, 'c', kCount},
      {true, kCount, 'C', kConstant},     {true, kConstant, 'v', kAlpha},
      {true, kConstant, 'I', 0},          {true, kConstant, 'D', 0},
      {true, kConstant, 'S', 0},          {true, kConstant, 'X', 0},
      {false, kConstant, 'C', kConstant}, {false, kAlpha, 'V', kAlpha},
      {false, kConstant, 'i', kInsert},   {false, kConstant, 'D', kDelete},
      {false, kConstant, 's', kSwap},     {false, kSwap, 'q', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.ifPart ? "IF " : "THEN ") << c.letter);
    EXPECT_EQ(KindOfLetter(c.ifPart, c.kind, static_cast<uint8_t>(c.letter)), c.wanted);
  }
}

class LineKindEdit : public testing::LineStructureTest {};

// Every kind's template replaces the whole body, however long the line was: here a
// Constant-type line of three groups with the highlight on the label.
TEST_F(LineKindEdit, ALetterWritesTheTemplateOfItsKindOverTheWholeBody) {
  const Cells threeGroups = {1, 111, 121, 32, 74, 61, 122, 44, 73, 59, 121, 31, 74, 60};
  const Cells thenThreeGroups = {201, 111, 121, 32, 74, 61, 122, 44, 73, 59, 121, 31, 74, 60};
  // The INSERT template takes the alphabet's first letter, so the expected cell is read from the
  // alphabet instead of being written out.
  const uint8_t a = static_cast<uint8_t>(t.alphabet.LetterString[0]);
  struct Case {
    bool ifPart;
    char letter;
    Cells after;
  };
  // The THEN-line is Constant-type from the start, so its C case shows that naming the kind a line
  // already has still resets it to one template group.
  const Case cases[] = {
      {true, 'V', {1, 112, 31, 74, 60, 71, 31, 74, 60}},
      {true, 'C', {1, 113, 121, 31, 74, 60, 74, 60, 92, 100}},
      {false, 'C', {201, 111, 121, 31, 74, 60}},
      {false, 'v', {201, 112, 31, 74, 60, 71, 31, 74, 60}},
      {false, 'I', {201, 115, a, 74, 60}},
      {false, 'd', {201, 116, 74, 60}},
      {false, 'S', {201, 117, 74, 60, 74, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.ifPart ? "IF " : "THEN ") << c.letter);
    RuleLineState s = StateOf(Tables({threeGroups, thenThreeGroups}), c.ifPart ? 2 : 3, 2);
    LineKindByLetter(t.world, s, static_cast<uint8_t>(c.letter));
    // The old body filled 14 cells and the templates need fewer, so cells left over from the
    // second and third groups would show up here.
    EXPECT_EQ(RowCells(*CursorRow(s)), c.after);
    EXPECT_EQ(s.CursorCell, 1);
  }
}

TEST_F(LineKindEdit, RepeatedTabsGoRoundTheCycleAndBackToTheTemplate) {
  RuleLineState s = StateOf(Tables({PlainLine(1), {201, 111, 122, 44, 74, 61}}), 3, 1);
  // The line starts as Constant-type, so the list begins with the kind after it and the fifth Tab
  // closes the circle.
  const uint8_t kinds[] = {kAlpha, kInsert, kDelete, kSwap, kConstant};
  for (uint8_t kind : kinds) {
    NextLineKind(t.world, s);
    EXPECT_EQ((*CursorRow(s))[2], kind);
    EXPECT_EQ(s.CursorCell, 1);
  }
  // Going round does not bring back the old values: the line began with 122, 44, 74, 61 and ends
  // as the plain template.
  EXPECT_EQ(RowCells(*CursorRow(s)), (Cells{201, 111, 121, 31, 74, 60}));
}

TEST_F(LineKindEdit, TabOnTheWordCountPutsTheHighlightOnTheLabel) {
  RuleLineState s = StateOf(Tables({{1, 113, 121, 32, 74, 61, 73, 59, 93, 101}}), 2, 2);
  NextLineKind(t.world, s);
  // The values typed into the COUNT line, such as feature 32, do not carry over to the new kind.
  EXPECT_EQ(RowCells(*CursorRow(s)), (Cells{1, 111, 121, 31, 74, 60}));
  EXPECT_EQ(s.CursorCell, 1);
}

TEST_F(LineKindEdit, LettersElsewhereChangeNoKind) {
  const LineTables tables = Tables({PlainLine(1), {201, 111, 121, 31, 74, 60}});
  struct Case {
    int line, cell;
    char letter;
  };
  const Case cases[] = {
      {1, 1, 'C'},  // the rule-name line
      {2, 3, 'C'},  // past the glosstype
      {2, 1, 'I'},  // an IF-line cannot insert
  };
  for (const Case& c : cases) {
    RuleLineState s = StateOf(tables, c.line, c.cell);
    LineKindByLetter(t.world, s, static_cast<uint8_t>(c.letter));
    EXPECT_EQ(s.tables.IfTable, tables.IfTable);
    // A change of kind would send the highlight to cell 1, so the case on cell 3 would give itself
    // away here as well.
    EXPECT_EQ(s.CursorCell, c.cell);
  }
}

TEST_F(LineKindEdit, ABranchingTypeLineKeepsItsKindAndSaysWhy) {
  // Line A names B and C by 142 and 143; a template written over it would leave those two lines
  // with nothing that names them.
  const LineTables tables = Tables({{1, 114, 142, 81, 143}, PlainLine(2), PlainLine(3)});
  RuleLineState s = StateOf(tables, 2, 1);
  // V does name a kind, so the refusal comes from the line being Branching-type, not from the
  // letter.
  EXPECT_TRUE(ShowsBox([&] { LineKindByLetter(t.world, s, 'V'); }));
  EXPECT_TRUE(testing::ScreenMatches(box, R"(
















                                              ╔═══════════════════════════════╗
                                              ║  To change a Branching line   ║
                                              ║  to a different type, first   ║
                                              ║  delete one of its branches.  ║
                                              ║  Press any key now.           ║
                                              ╚═══════════════════════════════╝
)"));
  // Tab is refused with a box in the same way as a letter.
  EXPECT_TRUE(ShowsBox([&] { NextLineKind(t.world, s); }));
  // A letter that names no kind asks nothing.
  EXPECT_FALSE(ShowsBox([&] { LineKindByLetter(t.world, s, 'x'); }));
  // Compared once at the end, this covers both refusals and the letter without a kind.
  EXPECT_EQ(s.tables.IfTable, tables.IfTable);
}

}  // namespace
}  // namespace kirvo
