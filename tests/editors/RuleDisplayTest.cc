// The screen of the rule-line editor, drawn from line tables filled directly.
#include <gtest/gtest.h>

#include <string>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/RuleDisplay.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::PlainLine;
using testing::StateOf;
using testing::Tables;

class RuleDisplayTest : public testing::RuleLineTest {
 protected:
  void Show(const RuleLineState& s, std::string_view name = "DEMO_RULE") {
    ShowRule(t.world, s, name);
  }
  std::string Row(int row) {
    std::string text = t.Row(row);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

// The six leading blanks put <Enter> in column 7; RuleScreen uses this gap for the trailer when
// both share row 25.
constexpr const char* kHint =
    "      <Enter> = Incorporate          <Esc> = Quit          <F1> = Help";

// A location type is followed by its value plus 60: 74, 61 reads (*+1) and 73, 59 reads (-1). A
// count is stored plus 100, so 101 prints as 1. After the search type 75 a minus feature is stored
// plus 200: 231 is feature 31, cons, with a minus, while a plus feature keeps its code.
LineTables EveryKind() {
  return Tables({
      {1, 114, 142, 81, 143},                       // A: B and C
      {2, 112, 44, 74, 60, 72, 44, 74, 61},         // B: voice(*) \= voice(*+1)
      {3, 113, 121, 32, 74, 61, 73, 59, 93, 101},   // C: COUNT +syllabic (*+1) (-1) > 1
      {4, 111, 121, 32, 74, 60, 122, 31, 74, 61},   // D: +syllabic(*) -cons(*+1)
      {5, 113, 122, 44, 75, 231, 73, 61, 92, 100},  // E: COUNT -voice (-cons) (1) = 0
      {201, 115, 101, 74, 61},                      // 1: INSERT e (*+1)
      {202, 116, 73, 60},                           // 2: DELETE (0)
      {203, 117, 73, 61, 74, 57},                   // 3: SWAP (1) (*-3)
      {204, 112, 28, 74, 60, 71, 28, 74, 59},       // 4: all(*)  =  all(*-1)
  });
}

constexpr const char* kEveryKindScreen =
    "\n"
    "  DEMO_RULE\n"
    "  A:  B and C\n"
    "  B:  voice(*)  \\=  voice(*+1)\n"
    "  C:  COUNT +syllabic (*+1) (-1) > 1\n"
    "  D:  +syllabic(*) -cons(*+1)\n"
    "  E:  COUNT -voice (-cons) (1) = 0\n"
    "  1:  INSERT e (*+1)\n"
    "  2:  DELETE (0)\n"
    "  3:  SWAP (1) (*-3)\n"
    "  4:  all(*)  =  all(*-1)\n"
    "  END DEMO_RULE\n";

// The hint belongs on row 25, so the rows are filled up to 24 first: the twelve of
// kEveryKindScreen get twelve more. The screen passed in may have at most 24 rows, since a
// negative difference would turn into a huge unsigned length.
std::string WithHint(const std::string& screen) {
  std::string s = screen;
  int rows = 0;
  for (char c : s) rows += c == '\n';
  return s + std::string(static_cast<std::size_t>(24 - rows), '\n') + kHint + "\n";
}

// Attribute rows: a highlight over columns from..to of one row.
std::string HighlightAt(int row, int from, int to) {
  // Row 4, columns 16 to 19, gives three line ends, fifteen dots and four H.
  return std::string(static_cast<std::size_t>(row - 1), '\n') +
         std::string(static_cast<std::size_t>(from - 1), '.') +
         std::string(static_cast<std::size_t>(to - from + 1), 'H') + "\n";
}

struct HighlightCase {
  const char* what;
  int line, cell;
  int row, from, to;  // the highlighted screen cells
};

TEST_F(RuleDisplayTest, EveryKindOfLineWithTheHighlightOnOneItem) {
  const HighlightCase cases[] = {
      {"rule name", 1, 1, 2, 3, 11},
      {"label of an IF-line", 2, 1, 3, 3, 4},
      {"relation with its blanks", 3, 6, 4, 16, 19},
      {"second feature", 3, 7, 4, 21, 25},
      {"COUNT word", 4, 2, 5, 7, 11},
      {"count", 4, 10, 5, 36, 36},
      {"relative location through its value", 5, 6, 6, 16, 18},
      {"sign of the second group", 5, 7, 6, 20, 20},
      {"minus search sign through its type cell", 6, 5, 7, 21, 21},
      {"minus search feature", 6, 6, 7, 22, 25},
      {"letter to insert", 7, 3, 8, 14, 14},
      {"word-position location", 8, 4, 9, 14, 16},
      {"THEN label", 10, 1, 11, 3, 4},
      {"conjunction", 2, 4, 3, 9, 11},
  };
  for (bool colour : {true, false}) {
    t.session.ColourDisplay = colour;
    for (const HighlightCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (colour ? ", colour" : ", monochrome"));
      Show(StateOf(EveryKind(), c.line, c.cell));
      EXPECT_TRUE(testing::ScreenMatches(
          t.console.screen(), WithHint(kEveryKindScreen), HighlightAt(c.row, c.from, c.to),
          colour ? testing::ColourLegend() : testing::MonochromeLegend()));
    }
  }
}

TEST_F(RuleDisplayTest, AGlosstypeWithoutAWordShowsNoHighlight) {
  // The highlight never rests there; if it did, nothing would show it.
  Show(StateOf(EveryKind(), 5, 2));
  EXPECT_TRUE(testing::AttributesMatch(t.console.screen(), ""));
}

// Ten IF-lines and twenty THEN-lines, each a plain line.
LineTables LongRule(int ifLines, int thenLines) {
  LineTables tables;
  for (int i = 1; i <= ifLines; ++i) {
    const Cells line = PlainLine(static_cast<uint8_t>(i));
    // The line's first code, its label, goes to cell 1; cell 0 is left alone.
    for (std::size_t c = 0; c < line.size(); ++c) tables.IfTable[i][c + 1] = line[c];
  }
  for (int n = 1; n <= thenLines; ++n) {
    const Cells line = PlainLine(static_cast<uint8_t>(200 + n));
    for (std::size_t c = 0; c < line.size(); ++c) tables.ThenTable[n][c + 1] = line[c];
  }
  tables.IfCount = ifLines;
  return tables;
}

std::string PlainRows(char firstLabel, int count) {
  std::string rows;
  for (int i = 0; i < count; ++i)
    rows += std::string("  ") + static_cast<char>(firstLabel + i) + ":  +cons(*)\n";
  return rows;
}
std::string PlainThenRows(int first, int last) {
  std::string rows;
  for (int n = first; n <= last; ++n) rows += "  " + std::to_string(n) + ":  +cons(*)\n";
  return rows;
}

// The screen of rule rows (each ending in a line end) and the row after them; when the rows
// fill the screen, that row is the hint's, the dots before the hint.
std::string RuleScreen(const std::string& rows, const std::string& trailer) {
  int count = 0;
  for (char c : rows) count += c == '\n';
  // Rule rows start on row 2, so 23 of them end on row 24 and push the trailer onto the hint's
  // row. With fewer, the trailer has a row to itself.
  if (count < 23) return WithHint("\n" + rows + "  " + trailer + "\n");
  // The trailer and its two blanks replace as many characters of the hint, so <Enter> keeps its
  // column: the dots use up five of the six blanks.
  return "\n" + rows + "  " + trailer + std::string(kHint).substr(2 + trailer.size()) + "\n";
}

// The name, ten IF-lines and twelve THEN-lines make the 23 rows, which leaves eight THEN-lines to
// the dots.
TEST_F(RuleDisplayTest, ALongRuleShowsTwentyThreeRowsAndDotsForTheRest) {
  Show(StateOf(LongRule(10, 20)), "LONG");
  EXPECT_TRUE(testing::ScreenMatches(
      t.console.screen(), RuleScreen("  LONG\n" + PlainRows('A', 10) + PlainThenRows(1, 12), "..."),
      HighlightAt(2, 3, 6)));
}

TEST_F(RuleDisplayTest, TopLineScrollsThroughIfAndThenLines) {
  struct Case {
    int ifLines, thenLines, top;
    std::string rows, trailer;
  };
  const Case cases[] = {
      // Display line 12 is IF-line K.
      {20, 5, 12, PlainRows('K', 10) + PlainThenRows(1, 5), "END R"},
      // Past the IF-lines, the THEN-lines from the one on the top line.
      {10, 20, 14, PlainThenRows(3, 20), "END R"},
      // The IF part fills the screen: the THEN-lines are not reached.
      {26, 3, 2, PlainRows('A', 23), "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("top line " + std::to_string(c.top));
    // The highlight is put on the label of the top line, so it is expected on row 2 whatever the
    // scroll position; the three top labels are one character and a colon, columns 3 and 4.
    Show(StateOf(LongRule(c.ifLines, c.thenLines), c.top, 1, c.top), "R");
    EXPECT_TRUE(testing::ScreenMatches(t.console.screen(), RuleScreen(c.rows, c.trailer),
                                       HighlightAt(2, 3, 4)));
  }
}

struct LineCase {
  const char* what;
  Cells cells;
  const char* shown;
};

TEST_F(RuleDisplayTest, LocationsAndSymbols) {
  // Values lie on both sides of 60: 58 and 66 give word positions -2 and 6, 54 gives *-6.
  const LineCase cases[] = {
      {"relative location at the focus", {1, 111, 121, 31, 74, 60}, "A:  +cons(*)"},
      {"word position 0, reached by typing", {1, 111, 121, 31, 73, 60}, "A:  +cons(0)"},
      {"word positions on both sides",
       {1, 111, 121, 31, 73, 58, 121, 31, 73, 66},
       "A:  +cons(-2) +cons(6)"},
      {"feature codes of all, segment, mark",
       {1, 111, 121, 28, 74, 66, 121, 29, 74, 54, 121, 30, 74, 61},
       "A:  +all(*+6) +segment(*-6) +mark(*+1)"},
      {"plus search",
       {1, 113, 121, 29, 75, 44, 74, 60, 91, 109},
       "A:  COUNT +segment (+voice) (*) < 9"},
      {"or", {1, 114, 142, 82, 143}, "A:  B or C"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    LineTables tables;
    for (std::size_t i = 0; i < c.cells.size(); ++i) tables.IfTable[1][i + 1] = c.cells[i];
    tables.IfCount = 1;
    Show(StateOf(tables));
    EXPECT_EQ(Row(3), std::string("  ") + c.shown);
  }
}

// The field waits tells whether the report stops for a key before the drawing goes on.
struct FaultCase {
  const char* what;
  Cells cells;
  const char* diagnostic;
  bool waits;
};

TEST_F(RuleDisplayTest, CellsTheirKindCannotHoldAreReported) {
  const FaultCase cases[] = {
      {"IF glosstype", {1, 119}, "TYPE 111-114 EXPECTED,GOT 119", true},
      {"THEN glosstype", {201, 114, 142, 81, 143}, "TYPE 111-117 EXPECTED,GOT 114", true},
      {"sign, IF part",
       {1, 111, 99, 31, 74, 60},
       " F9,SHOCONST,PHASE 1,EXPECTED 121/122, GOT 99",
       true},
      {"sign, THEN part",
       {201, 111, 98, 31, 74, 60},
       " F9,SHOCONST,PHASE 2,EXPECTED 121/122, GOT 98",
       true},
      {"relation", {1, 112, 31, 74, 60, 70, 31, 74, 60}, "SHOALPHA SEEKS 71,72,GETS 70", false},
      {"comparison",
       {1, 113, 121, 31, 74, 60, 74, 61, 94, 101},
       " SEEKING 91..93 (<=>), GOT 94",
       false},
      {"conjunction",
       {1, 114, 142, 83, 143},
       "F10:SHOBRANCH:EXPECTED 81(AND)/82(OR),GOT 83",
       false},
      {"location type, IF part",
       {1, 111, 121, 31, 76, 60},
       "SHOLOC SEEKS ARRAYED LOCTYPE 73,etc.,GETS 76",
       true},
      {"location type, THEN part",
       {201, 116, 72, 60},
       " SHOLOC SEEKS ARRAYED LOCTYPE 73,etc.,GETS 72",
       true},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A world for each case keeps a report or an unread key of one case from affecting the next.
    testing::TestWorld w;
    DefaultAlphabet(w.alphabet, "T");
    LineTables tables = c.cells[0] > 200 ? Tables({PlainLine(1), c.cells}) : Tables({c.cells});
    // A key is scripted only for a report that waits, so finding none left shows that the report
    // read it.
    if (c.waits) w.keys.Script(" ");
    ShowRule(w.world, StateOf(tables), "R");
    EXPECT_EQ(w.keys.KeysLeft(), 0u);
    EXPECT_NE(w.ScreenText().find(c.diagnostic), std::string::npos) << w.ScreenText();
    // The editor goes on: the rule's end and the hint are drawn.
    EXPECT_NE(w.ScreenText().find("END R"), std::string::npos);
    EXPECT_NE(w.Row(25).find("<F1> = Help"), std::string::npos);
  }
}

TEST_F(RuleDisplayTest, ATHENLocationFaultShowsTheTablesInternalValuesFirst) {
  LineTables tables = Tables({{1, 111, 121, 31, 74, 60},
                              {2, 111, 121, 32, 74, 61},
                              {3, 111, 122, 33, 73, 61},
                              {201, 116, 72, 60}});
  tables.ThenTable[3] = tables.ThenTable[1];
  tables.ThenTable[3][1] = 203;
  t.keys.Script(" ");
  Show(StateOf(tables), "R");
  EXPECT_EQ(Row(6), "  1:  DELETE 3 111 122 33 73 61 0 0 0 0");
  EXPECT_EQ(Row(7), "  203 116 72 60 0 0 0 0 0 0 WRILAT=1 WRILONG=3");
  EXPECT_EQ(Row(8), "   SHOLOC SEEKS ARRAYED LOCTYPE 73,etc.,GETS 72");
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
}

}  // namespace
}  // namespace kirvo
