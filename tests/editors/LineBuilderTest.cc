// The line builders as the rule-line editor calls them: the boxes and lists they open on the
// world's screen, and edited lines that the makeup file takes and gives back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/MakeupEditorFixture.h"
#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/LineBuilders.h"
#include "model/MakeupReader.h"
#include "model/MakeupWriter.h"
#include "ui/Colours.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::StateOf;
using testing::Tables;

// Drives the cell edits of a rule line through the calls the editor makes for Space, Backspace,
// Tab, Shift+Tab and typed characters, and checks the table cells they leave. Each test fills one
// shared state from literal rows, sets the highlight and runs edits on it; scripted keys serve the
// boxes and lists that an edit opens. The last test carries edited tables on into a rule's token
// lists, out as makeup text and back through the reader, comparing the codes at both ends.
std::vector<uint8_t> Codes(const TokenNode* list) {
  std::vector<uint8_t> codes;
  for (; list != nullptr; list = list->next) codes.push_back(list->code);
  return codes;
}

class LineBuilderTest : public testing::RuleLineTest {
 protected:
  void SetUp() override {
    NormalColours(t.world);
    t.console.ClearWindow();
  }
  const LineCells& Row(int line) const { return *RowOfLine(s, line); }
  // Cells count from 1, the label, so cell 2 is the kind and the body starts at cell 3.
  void At(int line, int cell) {
    s.CursorLine = line;
    s.CursorCell = cell;
  }
  // Space or Backspace as the editor gives them.
  void Step(bool forward) {
    s.StepForward = forward;
    CycleCell(t.world, s);
  }
  // The edits work on this state in place, so a later step in a test sees what the earlier ones
  // left.
  RuleLineState s;
};

TEST_F(LineBuilderTest, PlusSegmentStaysPlusWithABoxSaying) {
  s = StateOf(Tables({{1, 111, 121, 29, 74, 60}}), 2, 3);
  // The one scripted key is for closing the box; the step itself arrives through the call below.
  t.keys.Script(" ");
  Step(true);
  EXPECT_EQ(Row(2)[3], 121);
  EXPECT_EQ(testing::ScreenArea(t.keys.ScreensAtKeys().at(0), 20, 8, 72, 11),
            "┌───────────────────────────────────────────────────┐\n"
            "│  For the feature \"segment\",                       │\n"
            "│  the value \"-\" has not been assigned a function.  │\n"
            "└───────────────────────────────────────────────────┘\n");
  // Once the key is read, the area under the box must be blank again, as on a fresh screen.
  EXPECT_EQ(testing::ScreenArea(t.console.screen(), 20, 8, 72, 11),
            testing::ScreenArea(Screen{}, 20, 8, 72, 11));
  // Typing the minus outright does store it, and with no key scripted: only stepping to it is
  // refused.
  TypedCellKey(t.world, s, '-');
  EXPECT_EQ(Row(2)[3], 122);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
}

TEST_F(LineBuilderTest, TabOnAFeatureChoosesItFromTheList) {
  s = StateOf(Tables({{1, 111, 121, 31, 74, 60}}), 2, 4);
  t.keys.Script("<Down*2><Enter>");
  TabCell(t.world, s);
  EXPECT_EQ(Row(2)[4], 33);
  // The list now opens at 33 and the highlight moves on, but Esc drops that move.
  t.keys.Script("<Down*2><Esc>");
  TabCell(t.world, s);
  EXPECT_EQ(Row(2)[4], 33);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
}

TEST_F(LineBuilderTest, ShiftTabOffersTheListAtTheSearchedFeatureAndKeepsTheMinus) {
  // -voice is feature 14: 244 in the cell; its entry is the 17th of the list.
  s = StateOf(Tables({{1, 113, 121, 31, 75, 244, 74, 60, 92, 100}}), 2, 6);
  t.keys.Script("<Down><Enter>");
  ShiftTabCell(t.world, s);
  // A minus adds 200 to the feature's code: 30 + 14 + 200 = 244. One Down makes it 245, feature 15
  // with the minus kept.
  EXPECT_EQ(Row(2)[6], 245);
  const Screen& list = t.keys.ScreensAtKeys().at(0);
  // The frame's top takes row 1, so the 17th entry stands in row 18.
  EXPECT_EQ(testing::ScreenArea(list, 69, 18, 76, 18), "voice   \n");
  EXPECT_EQ(list.At(69, 18).attr, 0x4F);
  // Anywhere else Shift+Tab reads no key.
  At(2, 4);
  ShiftTabCell(t.world, s);
  EXPECT_EQ(Row(2)[4], 31);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
}

TEST_F(LineBuilderTest, TabOnAnInsertLetterOpensTheStrip) {
  s = StateOf(Tables({testing::PlainLine(1), {201, 115, 'e', 74, 61}}), 3, 3);
  t.keys.Script("<Right><Enter>");
  TabCell(t.world, s);
  EXPECT_EQ(Row(3)[3], 0x82);
  TypedCellKey(t.world, s, 'q');
  EXPECT_EQ(Row(3)[3], 'q');
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
}

TEST_F(LineBuilderTest, PlusOnAReferenceMovesTheNamedLine) {
  s = StateOf(
      Tables({{1, 114, 142, 81, 143}, {2, 111, 121, 31, 74, 60}, {3, 111, 122, 44, 74, 60}}), 2, 3);
  TypedCellKey(t.world, s, '+');
  // A reference is 140 plus the row it names. Rows B and C change places and both references
  // follow, so A still tests the same lines in the same order.
  EXPECT_EQ((Cells{Row(2)[3], Row(2)[5]}), (Cells{143, 142}));
  EXPECT_EQ(Row(3)[4], 44);
  // The highlight stays on its cell, which now names C; that is why the minus below undoes the
  // move.
  EXPECT_EQ(s.CursorCell, 3);
  TypedCellKey(t.world, s, '-');  // and back
  EXPECT_EQ((Cells{Row(2)[3], Row(2)[5]}), (Cells{142, 143}));
  EXPECT_EQ(Row(4)[4], 44);
  TypedCellKey(t.world, s, '-');  // B cannot pass A
  EXPECT_EQ(Row(2)[3], 142);
}

TEST_F(LineBuilderTest, TheRuleNameLineIsLeftToTheEditor) {
  s = StateOf(Tables({testing::PlainLine(1), {201, 111, 121, 31, 74, 60}}), 1, 1);
  // A whole copy is kept, because an edit gone astray could land in any row of either table.
  const LineTables before = s.tables;
  Step(true);
  TabCell(t.world, s);
  ShiftTabCell(t.world, s);
  TypedCellKey(t.world, s, '-');
  EXPECT_EQ(s.tables.IfTable, before.IfTable);
  EXPECT_EQ(s.tables.ThenTable, before.ThenTable);
}

// Lines of every kind edited with every kind of key: the makeup file holds them as they are.
TEST_F(LineBuilderTest, EditedLinesAreWrittenAndReadBackUnchanged) {
  s = StateOf(Tables({{1, 114, 142, 81, 143},
                      {2, 112, 31, 74, 60, 71, 31, 74, 61},
                      {3, 113, 121, 31, 74, 60, 74, 60, 92, 100},
                      {201, 115, 'e', 74, 61},
                      {202, 116, 74, 60},
                      {203, 117, 74, 60, 74, 61},
                      {204, 112, 31, 74, 60, 71, 31, 74, 61},
                      {205, 111, 121, 31, 74, 60}}));
  // Two of the edits below open the feature list, and they read this script in turn: Home, Down,
  // Enter put segment in the COUNT line, then End, Enter put stress in the fourth THEN-line.
  t.keys.Script("<Home><Down><Enter><End><Enter>");
  // B: all(*) \= all(*-1)
  At(3, 3), Step(false), Step(false);
  At(3, 6), Step(true);
  At(3, 7), Step(false), Step(false);
  // The minus turns the location *+1, code 61, into *-1.
  At(3, 9), TypedCellKey(t.world, s, '-');
  // C: COUNT +segment (-syllabic) (0) < 9
  At(4, 6), TabCell(t.world, s);
  At(4, 5), Step(true);
  At(4, 6), Step(true);
  At(4, 8), TabCell(t.world, s), TabCell(t.world, s);
  TypedCellKey(t.world, s, '0');
  At(4, 9), TypedCellKey(t.world, s, '<');
  At(4, 10), TypedCellKey(t.world, s, '9');
  At(4, 4), TabCell(t.world, s);
  // A: C or B, then its B moved below C: B or C, with the lines exchanged.
  At(2, 4), Step(true);
  At(2, 3), TabCell(t.world, s);
  // Tab has just exchanged the two references in A; this moves the lines themselves, so the COUNT
  // line built as C is written as B.
  At(2, 5), TypedCellKey(t.world, s, '+');
  // THEN: INSERT x (1), DELETE (*+1), SWAP (*-1) (1), stress(*) = cons(*+1), -cons(2)
  At(5, 3), TypedCellKey(t.world, s, 'x');
  At(5, 5), TabCell(t.world, s);
  At(6, 4), TypedCellKey(t.world, s, '-');
  Step(true);
  At(7, 4), Step(false);
  At(7, 6), TabCell(t.world, s);
  At(8, 3), TabCell(t.world, s);
  At(9, 3), Step(true);
  At(9, 6), TabCell(t.world, s);
  // Tab has turned (*) into the fixed location (1), and the step makes it (2).
  Step(true);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);

  const RuleRecord* rule = t.model.NewRule("EDITED");
  t.model.LinkRule(rule);
  StoreLineTables(t.model, rule, s.tables);
  const std::string text = MakeupText(t.world, t.notices);
  // The THEN-lines are numbered from 1 here, although their labels in the tables run from 201.
  EXPECT_EQ(text,
            "EDITED  \r\n"
            "A:  B or C\r\n"
            "B:  COUNT +segment(-syllabic)(0) < 9\r\n"
            "C:  all(*)  \\= all(*-1) \r\n"
            "1:  INSERT  x  (1) \r\n"
            "2:  DELETE (*+1) \r\n"
            "3:  SWAP (*-1) (1) \r\n"
            "4:  stress(*) = cons(*+1) \r\n"
            "5:  -cons(2) \r\n"
            "END EDITED\r\n");

  // The text is read into a second world, so the rule found there can only come from the text. Its
  // alphabet is filled first, since the lines name features.
  testing::TestWorld u;
  DefaultAlphabet(u.alphabet, "T");
  FillWorkingCopies(u.alphabet);
  TextSource source(text);
  ReadMakeup(u.world, source, u.notices);
  const RuleRecord* read = u.model.FindRule("EDITED");
  ASSERT_NE(read, nullptr);
  // The lists belong to two models, so their codes are compared, not their nodes.
  EXPECT_EQ(Codes(read->ifLines), Codes(rule->ifLines));
  EXPECT_EQ(Codes(read->thenLines), Codes(rule->thenLines));
}

}  // namespace
}  // namespace kirvo
