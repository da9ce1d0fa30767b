// The value steps of the line builders as a table: a line, the cell under the highlight, a
// key, and the line (and highlight) it leaves, without a console.
#include <gtest/gtest.h>

#include <string>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/CellSteps.h"

namespace kirvo {
namespace {

using testing::Cells;

// One row of the tables below, run by Check. The last three members have defaults, so a row that
// stops after its key expects the line unchanged, no effect and the highlight in place. A row that
// expects an effect on an unchanged line has to write {} for the line first.
struct Case {
  const char* what;
  // Cells count from 1 while this list counts from 0, so cell 4 of a row is its element 3: in {1,
  // 111, 121, 31, 74, 60} that is the feature, 31.
  Cells line;  // from cell 1; a label above 200 makes it THEN-line 1 after IF-line A
  int cell;
  // Any string but the four names goes to TypeOnCell as its first character, so a misspelt "Tab"
  // would be run as a typed T.
  std::string key;  // "Space", "BS", "Tab", "S-Tab", or one typed character
  Cells after{};    // the line afterwards; empty: unchanged
  CellEffect effect = CellEffect::kNone;
  // 0 can mean "not moved" because cells count from 1.
  int cellAfter = 0;  // the highlight afterwards; 0: where it was
};

// The base fixture supplies `t`, whose alphabet sets the ranges of features and letters. Each test
// gets a new fixture, so a test that changes the alphabet does not disturb the next one.
class CellStep : public testing::RuleLineTest {
 protected:
  // Runs the key on the line and checks what it leaves.
  void Check(const Case& c) {
    // All rows share the expectations below, so a failure can be told apart by this text alone.
    SCOPED_TRACE(c.what);
    const bool thenLine = c.line.at(0) > 200;
    // The row number has to match the tables: a lone IF-line is reached as row 2, a THEN-line with
    // one IF-line before it as row 3. A wrong number would put the highlight on a different line
    // from the one under test.
    RuleLineState s =
        thenLine ? testing::StateOf(testing::Tables({testing::PlainLine(1), c.line}), 3, c.cell)
                 : testing::StateOf(testing::Tables({c.line}), 2, c.cell);
    // This has to be a reference into the state: TabStep and ShiftTabStep are handed the state and
    // not the row, and their changes are read back through it.
    LineCells& row = *MutableCursorRow(s);
    CellEffect effect = CellEffect::kNone;
    if (c.key == "Space" || c.key == "BS") {
      // The flag is the direction, true for Space and false for Backspace.
      effect = StepCell(row, c.cell, c.key == "Space", t.alphabet);
    } else if (c.key == "Tab") {
      // Tab needs the whole state because it may move the highlight as well as change the line, as
      // when two references are exchanged and the highlight goes from cell 3 to 5.
      effect = TabStep(s, t.alphabet);
    } else if (c.key == "S-Tab") {
      effect = ShiftTabStep(s);
    } else {
      // The third argument says whether this is an IF-line, since digits act on a location there
      // but not in a THEN-line. The cast keeps a character above 127 from turning negative.
      effect = TypeOnCell(row, c.cell, !thenLine, static_cast<uint8_t>(c.key.at(0)));
    }
    const Cells& want = c.after.empty() ? c.line : c.after;
    // The row's element 0 is skipped, as the label stands in element 1.
    EXPECT_EQ(Cells(row.begin() + 1, row.begin() + 1 + static_cast<long>(want.size())), want);
    // The cells past the expected line must be zero, so that a step which writes beyond the line's
    // end is caught: for a line of 6 cells this looks at cell 7 onwards.
    for (std::size_t cell = want.size() + 1; cell <= kLineCells; ++cell)
      EXPECT_EQ(row[cell], 0) << "cell " << cell;
    // Checked for every row, so a key that ought to do nothing also fails if it asks for a list or
    // a box.
    EXPECT_EQ(effect, c.effect);
    EXPECT_EQ(s.CursorCell, c.cellAfter == 0 ? c.cell : c.cellAfter);
  }
};

// Label, kind, sign, feature, location type, location value. Feature n is 30 + n, so 31 is feature
// 1; a location n is 60 + n, so 74, 60 is relative location 0, the focus.
const Cells kConstant = {1, 111, 121, 31, 74, 60};
// The sign and feature are followed by two locations, in cells 5-6 and 7-8, then the comparison
// (91 <, 92 =, 93 >) and the count as 100 + n, here "= 0".
const Cells kCount = {1, 113, 121, 31, 74, 60, 74, 60, 92, 100};

// The feature cells differ in which pseudo-features (28 all, 29 segment, 30 mark) join the real
// ones, 31 to 48. A Constant cell runs from 30 to 48 and can leave 29 but not step into it; an
// Alpha cell adds 28 and jumps over 29; a Count cell reaches 29 after a plus but not after a
// minus. A search adds 200 for minus, so its ring is 230 to 248. This is also why a plus before
// segment refuses to turn into a minus.
TEST_F(CellStep, SpaceAndBackspaceStepEachValueThroughItsRange) {
  // The default alphabet has 18 features: feature 18 is code 48.
  const Case cases[] = {
      {"Constant feature forwards", kConstant, 4, "Space", {1, 111, 121, 32, 74, 60}},
      {"Constant feature from mark backwards wraps",
       {1, 111, 121, 30, 74, 60},
       4,
       "BS",
       {1, 111, 121, 48, 74, 60}},
      {"Constant feature from the last wraps to mark",
       {1, 111, 121, 48, 74, 60},
       4,
       "Space",
       {1, 111, 121, 30, 74, 60}},
      {"Constant feature from segment (chosen from the list) steps on to mark",
       {1, 111, 121, 29, 74, 60},
       4,
       "Space",
       {1, 111, 121, 30, 74, 60}},
      {"Alpha feature skips segment backwards",
       {1, 112, 30, 74, 60, 71, 31, 74, 60},
       3,
       "BS",
       {1, 112, 28, 74, 60, 71, 31, 74, 60}},
      {"Alpha feature skips segment forwards",
       {1, 112, 31, 74, 60, 71, 28, 74, 60},
       7,
       "Space",
       {1, 112, 31, 74, 60, 71, 30, 74, 60}},
      {"Alpha feature from all backwards wraps",
       {1, 112, 28, 74, 60, 71, 31, 74, 60},
       3,
       "BS",
       {1, 112, 48, 74, 60, 71, 31, 74, 60}},
      {"Count plus feature reaches segment",
       {1, 113, 121, 30, 74, 60, 74, 60, 92, 100},
       4,
       "BS",
       {1, 113, 121, 29, 74, 60, 74, 60, 92, 100}},
      {"Count minus feature stops at mark",
       {1, 113, 122, 30, 74, 60, 74, 60, 92, 100},
       4,
       "BS",
       {1, 113, 122, 48, 74, 60, 74, 60, 92, 100}},
      {"plus search feature",
       {1, 113, 121, 31, 75, 48, 74, 60, 92, 100},
       6,
       "Space",
       {1, 113, 121, 31, 75, 30, 74, 60, 92, 100}},
      {"minus search feature keeps its sign",
       {1, 113, 121, 31, 75, 231, 74, 60, 92, 100},
       6,
       "BS",
       {1, 113, 121, 31, 75, 230, 74, 60, 92, 100}},
      {"minus search feature wraps",
       {1, 113, 121, 31, 75, 230, 74, 60, 92, 100},
       6,
       "BS",
       {1, 113, 121, 31, 75, 248, 74, 60, 92, 100}},
      {"the search sign cell flips the search",
       {1, 113, 121, 31, 74, 60, 75, 44, 92, 100},
       7,
       "Space",
       {1, 113, 121, 31, 74, 60, 75, 244, 92, 100}},
      {"and back",
       {1, 113, 121, 31, 74, 60, 75, 244, 92, 100},
       7,
       "BS",
       {1, 113, 121, 31, 74, 60, 75, 44, 92, 100}},
      {"relative location forwards", kConstant, 6, "Space", {1, 111, 121, 31, 74, 61}},
      {"relative location passes the focus",
       {1, 111, 121, 31, 74, 59},
       6,
       "Space",
       {1, 111, 121, 31, 74, 60}},
      {"relative location wraps forwards",
       {1, 111, 121, 31, 74, 66},
       6,
       "Space",
       {1, 111, 121, 31, 74, 54}},
      {"relative location wraps backwards",
       {1, 111, 121, 31, 74, 54},
       6,
       "BS",
       {1, 111, 121, 31, 74, 66}},
      {"word position skips 0 forwards",
       {1, 111, 121, 31, 73, 59},
       6,
       "Space",
       {1, 111, 121, 31, 73, 61}},
      {"word position skips 0 backwards",
       {1, 111, 121, 31, 73, 61},
       6,
       "BS",
       {1, 111, 121, 31, 73, 59}},
      {"sign", kConstant, 3, "Space", {1, 111, 122, 31, 74, 60}},
      {"minus sign", {1, 111, 122, 31, 74, 60}, 3, "BS", kConstant},
      {"plus before segment stays, with the box",
       {1, 111, 121, 29, 74, 60},
       3,
       "Space",
       {},
       CellEffect::kRefuseSegmentMinus},
      {"Count sign before segment likewise",
       {1, 113, 121, 29, 74, 60, 74, 60, 92, 100},
       3,
       "BS",
       {},
       CellEffect::kRefuseSegmentMinus},
      {"relation",
       {1, 112, 31, 74, 60, 71, 31, 74, 60},
       6,
       "Space",
       {1, 112, 31, 74, 60, 72, 31, 74, 60}},
      {"relation back",
       {1, 112, 31, 74, 60, 72, 31, 74, 60},
       6,
       "BS",
       {1, 112, 31, 74, 60, 71, 31, 74, 60}},
      {"conjunction", {1, 114, 142, 81, 143}, 4, "BS", {1, 114, 142, 82, 143}},
      {"comparison forwards", kCount, 9, "Space", {1, 113, 121, 31, 74, 60, 74, 60, 93, 100}},
      {"comparison forwards with Backspace too",
       {1, 113, 121, 31, 74, 60, 74, 60, 93, 100},
       9,
       "BS",
       {1, 113, 121, 31, 74, 60, 74, 60, 91, 100}},
      {"count wraps forwards", {1, 113, 121, 31, 74, 60, 74, 60, 92, 109}, 10, "Space", kCount},
      {"count wraps backwards", kCount, 10, "BS", {1, 113, 121, 31, 74, 60, 74, 60, 92, 109}},
      {"a count read from a file above 9 comes back into the range",
       {1, 113, 121, 31, 74, 60, 74, 60, 92, 115},
       10,
       "Space",
       kCount},
      {"a label is told in prose", kConstant, 1, "BS", {}, CellEffect::kShowProse},
      {"a label reference does not step", {1, 114, 142, 81, 143}, 3, "Space"},
      {"the COUNT word does not step", kCount, 2, "Space"},
      {"INSERT letter forwards", {201, 115, 'e', 74, 61}, 3, "Space", {201, 115, 0x82, 74, 61}},
      {"INSERT letter backwards", {201, 115, 'e', 74, 61}, 3, "BS", {201, 115, 0xEB, 74, 61}},
      {"INSERT letter wraps forwards",
       {201, 115, ':', 74, 61},
       3,
       "Space",
       {201, 115, 'a', 74, 61}},
      {"INSERT letter wraps backwards", {201, 115, 'a', 74, 61}, 3, "BS", {201, 115, ':', 74, 61}},
  };
  // Each row starts from a fresh state, so their order does not matter. Locations run from 54 to
  // 66, that is -6 to 6, and a word position passes over 60. The INSERT letters follow the order
  // of the alphabet and not their codes: 0x82 comes after 'e' and 0xEB before it.
  for (const Case& c : cases) Check(c);
}

// Tab has three outcomes: it hands a choice to the caller as an effect and leaves the line alone,
// changes the type of a location, or steps the value as Space does.
TEST_F(CellStep, TabActsByTheCellAndThePart) {
  // An IF-line's value survives the change to a word position (62 stays 62) unless it is the
  // focus, which has no word position and becomes 61. A THEN-line goes to 61 from any relative
  // location tested within 3 of the focus; from 4 or -4 outwards Tab steps the value instead, 64
  // to 65 and 66 round to 54.
  const Case cases[] = {
      {"IF feature: the list", kConstant, 4, "Tab", {}, CellEffect::kChooseFeature},
      {"IF label: the next kind", kConstant, 1, "Tab", {}, CellEffect::kNextLineKind},
      {"the COUNT word: the next kind", kCount, 2, "Tab", {}, CellEffect::kNextLineKind},
      {"a Branching-type label: the kind step, which refuses it",
       {1, 114, 142, 81, 143},
       1,
       "Tab",
       {},
       CellEffect::kNextLineKind},
      {"IF relative -> word position",
       {1, 111, 121, 31, 74, 62},
       6,
       "Tab",
       {1, 111, 121, 31, 73, 62}},
      {"IF word position -> relative",
       {1, 111, 121, 31, 73, 62},
       6,
       "Tab",
       {1, 111, 121, 31, 74, 62}},
      {"IF focus -> first segment", kConstant, 6, "Tab", {1, 111, 121, 31, 73, 61}},
      {"Count relative -> search for +feature 1",
       kCount,
       6,
       "Tab",
       {1, 113, 121, 31, 75, 31, 74, 60, 92, 100}},
      {"Count word position -> relative",
       {1, 113, 121, 31, 74, 60, 73, 59, 92, 100},
       8,
       "Tab",
       {1, 113, 121, 31, 74, 60, 74, 59, 92, 100}},
      {"a search's feature -> word position",
       {1, 113, 121, 31, 75, 44, 74, 60, 92, 100},
       6,
       "Tab",
       {1, 113, 121, 31, 73, 61, 74, 60, 92, 100}},
      {"a minus search's feature -> word position",
       {1, 113, 121, 31, 75, 244, 74, 60, 92, 100},
       6,
       "Tab",
       {1, 113, 121, 31, 73, 61, 74, 60, 92, 100}},
      {"a search's sign: on to its feature, word position",
       {1, 113, 121, 31, 74, 60, 75, 244, 92, 100},
       7,
       "Tab",
       {1, 113, 121, 31, 74, 60, 73, 61, 92, 100},
       CellEffect::kNone,
       8},
      {"references exchange, the highlight follows",
       {1, 114, 142, 81, 143},
       3,
       "Tab",
       {1, 114, 143, 81, 142},
       CellEffect::kNone,
       5},
      {"and back", {1, 114, 143, 81, 142}, 5, "Tab", {1, 114, 142, 81, 143}, CellEffect::kNone, 3},
      {"IF sign: as Space", kConstant, 3, "Tab", {1, 111, 122, 31, 74, 60}},
      {"IF sign before segment: as Space, with the box",
       {1, 111, 121, 29, 74, 60},
       3,
       "Tab",
       {},
       CellEffect::kRefuseSegmentMinus},
      {"IF comparison: as Space", kCount, 9, "Tab", {1, 113, 121, 31, 74, 60, 74, 60, 93, 100}},
      {"THEN letter: the strip", {201, 115, 'e', 74, 61}, 3, "Tab", {}, CellEffect::kChooseLetter},
      {"THEN label: the next kind", {201, 116, 74, 60}, 1, "Tab", {}, CellEffect::kNextLineKind},
      {"THEN kind word: the next kind",
       {201, 117, 74, 60, 74, 61},
       2,
       "Tab",
       {},
       CellEffect::kNextLineKind},
      {"THEN feature: the list",
       {201, 112, 31, 74, 60, 71, 31, 74, 61},
       7,
       "Tab",
       {},
       CellEffect::kChooseFeature},
      {"THEN relative 3 -> first segment",
       {201, 111, 121, 31, 74, 63},
       6,
       "Tab",
       {201, 111, 121, 31, 73, 61}},
      {"THEN relative -3 -> first segment", {201, 116, 74, 57}, 4, "Tab", {201, 116, 73, 61}},
      {"THEN word position -> relative", {201, 116, 73, 63}, 4, "Tab", {201, 116, 74, 63}},
      {"THEN relative 4 steps to 5",
       {201, 111, 121, 31, 74, 64},
       6,
       "Tab",
       {201, 111, 121, 31, 74, 65}},
      {"THEN relative -4 steps to -3", {201, 116, 74, 56}, 4, "Tab", {201, 116, 74, 57}},
      {"THEN relative 6 wraps to -6", {201, 116, 74, 66}, 4, "Tab", {201, 116, 74, 54}},
      {"THEN word position -5 steps to -4", {201, 116, 73, 55}, 4, "Tab", {201, 116, 73, 56}},
      {"Shift+Tab on a search's feature: the list",
       {1, 113, 121, 31, 75, 244, 74, 60, 92, 100},
       6,
       "S-Tab",
       {},
       CellEffect::kChooseFeature},
      {"Shift+Tab on any other feature: nothing", kCount, 4, "S-Tab"},
  };
  // The rows with a last number are those where Tab moves the highlight: from a search's sign to
  // the value cell after it, and between the two exchanged references.
  for (const Case& c : cases) Check(c);
}

// The single steps are covered above; this follows one location through several Tabs, to show
// where its value is kept and where it is lost.
TEST_F(CellStep, TabWalksALocationThroughItsTypes) {
  struct Walk {
    const char* what;
    Cells line;
    // The cell of the location's value; its type is in the cell before.
    int cell;
    std::vector<Cells> types;  // type and value after each Tab
  };
  // The Constant-type line swaps two types and keeps 62 throughout. The Count-type line passes
  // through a search, whose feature replaces the value, so it comes out at 61. The THEN-line loses
  // its 62 on the way to a word position.
  const Walk walks[] = {
      {"Constant-type IF-line", {1, 111, 121, 31, 73, 62}, 6, {{74, 62}, {73, 62}, {74, 62}}},
      {"Count-type IF-line",
       {1, 113, 121, 31, 73, 62, 74, 60, 92, 100},
       6,
       {{74, 62}, {75, 31}, {73, 61}, {74, 61}}},
      {"THEN-line", {201, 116, 73, 62}, 4, {{74, 62}, {73, 61}, {74, 61}}},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.what);
    const bool thenLine = w.line[0] > 200;
    RuleLineState s =
        thenLine ? testing::StateOf(testing::Tables({testing::PlainLine(1), w.line}), 3, w.cell)
                 : testing::StateOf(testing::Tables({w.line}), 2, w.cell);
    // The state is kept between Tabs, so each pair is what the Tab makes of the pair before it.
    for (const Cells& type : w.types) {
      TabStep(s, t.alphabet);
      const LineCells& row = *CursorRow(s);
      // The pair is read from the row directly, whose cells count from 1 as w.cell does, so no
      // offset is needed here.
      EXPECT_EQ((Cells{row[w.cell - 1], row[w.cell]}), type);
    }
  }
}

// A digit sets the distance and keeps the side: 2 typed on 55 (-5) gives 58 (-2), while 7 lies
// outside the range and is ignored. A typed 0 can give word position 0, which stepping passes
// over. Plus or = mirrors a minus location, 57 to 63, and leaves a plus one; minus mirrors either
// way. A typed minus also sets the sign before segment that Space refuses to set.
TEST_F(CellStep, TypedKeysSetTheirCells) {
  // The relation starts as 72 so that = has something to change, to 71.
  const Cells kAlpha = {1, 112, 31, 74, 60, 72, 31, 74, 60};
  const Case cases[] = {
      {"a digit on a count", kCount, 10, "7", {1, 113, 121, 31, 74, 60, 74, 60, 92, 107}},
      {"0 on a count", {1, 113, 121, 31, 74, 60, 74, 60, 92, 105}, 10, "0", kCount},
      {"0 on a word position gives 0",
       {1, 111, 121, 31, 73, 61},
       6,
       "0",
       {1, 111, 121, 31, 73, 60}},
      {"a digit on the plus side", {1, 111, 121, 31, 74, 61}, 6, "5", {1, 111, 121, 31, 74, 65}},
      {"a digit on the focus", kConstant, 6, "2", {1, 111, 121, 31, 74, 62}},
      {"a digit stays on the minus side",
       {1, 111, 121, 31, 74, 55},
       6,
       "2",
       {1, 111, 121, 31, 74, 58}},
      {"7 on a location", {1, 111, 121, 31, 74, 61}, 6, "7"},
      {"a digit on a feature", kConstant, 4, "3"},
      {"digits do nothing in THEN-lines", {201, 111, 121, 31, 74, 61}, 6, "4"},
      {"a digit on a THEN count-like value", {201, 116, 74, 61}, 4, "0"},
      {"< on the comparison", kCount, 9, "<", {1, 113, 121, 31, 74, 60, 74, 60, 91, 100}},
      {", on the comparison", kCount, 9, ",", {1, 113, 121, 31, 74, 60, 74, 60, 91, 100}},
      {"> on the comparison", kCount, 9, ">", {1, 113, 121, 31, 74, 60, 74, 60, 93, 100}},
      {". on the comparison", kCount, 9, ".", {1, 113, 121, 31, 74, 60, 74, 60, 93, 100}},
      {"= on the comparison", {1, 113, 121, 31, 74, 60, 74, 60, 91, 100}, 9, "=", kCount},
      {"= on the relation", kAlpha, 6, "=", {1, 112, 31, 74, 60, 71, 31, 74, 60}},
      {"= on a THEN relation",
       {201, 112, 31, 74, 60, 72, 31, 74, 60},
       6,
       "=",
       {201, 112, 31, 74, 60, 71, 31, 74, 60}},
      {"< on the relation", kAlpha, 6, "<"},
      {"+ on a minus location", {1, 111, 121, 31, 74, 57}, 6, "+", {1, 111, 121, 31, 74, 63}},
      {"= on a minus location", {201, 116, 73, 59}, 4, "=", {201, 116, 73, 61}},
      {"+ on a plus location", {1, 111, 121, 31, 74, 62}, 6, "+"},
      {"- on a plus location", {201, 116, 73, 62}, 4, "-", {201, 116, 73, 58}},
      {"- on a minus location", {1, 111, 121, 31, 74, 58}, 6, "-", {1, 111, 121, 31, 74, 62}},
      {"- on a sign before segment", {1, 111, 121, 29, 74, 60}, 3, "-", {1, 111, 122, 29, 74, 60}},
      {"- on a minus sign", {1, 111, 122, 31, 74, 60}, 3, "-", kConstant},
      {"- on a search's sign",
       {1, 113, 121, 31, 75, 44, 74, 60, 92, 100},
       5,
       "-",
       {1, 113, 121, 31, 75, 244, 74, 60, 92, 100}},
      {"+ on a line reference", {1, 114, 142, 81, 143}, 3, "+", {}, CellEffect::kMoveBranchDown},
      {"= on a line reference", {1, 114, 142, 81, 143}, 5, "=", {}, CellEffect::kMoveBranchDown},
      {"- on a line reference", {1, 114, 142, 81, 143}, 5, "-", {}, CellEffect::kMoveBranchUp},
      {"a letter on the INSERT letter", {201, 115, 'e', 74, 61}, 3, "x", {201, 115, 'x', 74, 61}},
      {"an upper-case letter does nothing", {201, 115, 'e', 74, 61}, 3, "X"},
      {"a letter elsewhere does nothing", {201, 115, 'e', 74, 61}, 5, "q"},
  };
  for (const Case& c : cases) Check(c);
}

// An alphabet without features: the cycles keep to the pseudo-features each cell allows.
TEST_F(CellStep, WithoutFeaturesOnlyThePseudoFeaturesAreStepped) {
  // With no features the last code is 30, so a ring holds mark and whatever pseudo-features its
  // cell allows: Constant 30 alone, Alpha 30 and 28, Count plus 30 and 29. The 31 left in a line
  // is then out of range and steps back to 30, and a new search starts on 30 in place of 31.
  t.alphabet.featmax = 0;
  const Case cases[] = {
      {"Constant feature stays mark", {1, 111, 121, 30, 74, 60}, 4, "Space"},
      {"Constant feature 1 of an alphabet that lost it",
       kConstant,
       4,
       "BS",
       {1, 111, 121, 30, 74, 60}},
      {"Alpha feature: mark to all",
       {1, 112, 30, 74, 60, 71, 30, 74, 60},
       3,
       "Space",
       {1, 112, 28, 74, 60, 71, 30, 74, 60}},
      {"Alpha feature: all to mark",
       {1, 112, 28, 74, 60, 71, 30, 74, 60},
       3,
       "BS",
       {1, 112, 30, 74, 60, 71, 30, 74, 60}},
      {"Count plus feature: mark to segment",
       {1, 113, 121, 30, 74, 60, 74, 60, 92, 100},
       4,
       "Space",
       {1, 113, 121, 29, 74, 60, 74, 60, 92, 100}},
      {"minus search stays on mark", {1, 113, 121, 30, 75, 230, 74, 60, 92, 100}, 6, "Space"},
      {"a new search looks for mark",
       {1, 113, 121, 30, 74, 60, 74, 60, 92, 100},
       6,
       "Tab",
       {1, 113, 121, 30, 75, 30, 74, 60, 92, 100}},
  };
  for (const Case& c : cases) Check(c);
}

// A letter typed with a letter key may be missing from the alphabet: stepping brings in the
// alphabet's first letter, whichever way.
TEST_F(CellStep, ALetterOutsideTheAlphabetStepsToItsFirstLetter) {
  // The letter 'a' has no place in this string, so there is no neighbour to step to.
  t.alphabet.LetterString = std::string_view("ptk");
  Check({"forwards", {201, 115, 'a', 74, 61}, 3, "Space", {201, 115, 'p', 74, 61}});
  // Backspace gives 'p' too, not the last letter 'k' that wrapping round would give.
  Check({"backwards", {201, 115, 'a', 74, 61}, 3, "BS", {201, 115, 'p', 74, 61}});
  // This has to follow the two checks above, which read the same alphabet. With no first letter to
  // fall back on, the step must leave 'a' as it is.
  t.alphabet.LetterString.Clear();
  Check({"an alphabet without letters", {201, 115, 'a', 74, 61}, 3, "Space"});
}

}  // namespace
}  // namespace kirvo
