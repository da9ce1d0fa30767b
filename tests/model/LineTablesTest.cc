// The line tables of the rule-line editor: what the rows hold for each line kind, that
// storing what was loaded gives back the rule's lists, the code met where a search sign
// belongs, and the rules the tables cannot hold.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ModelTestSupport.h"
#include "model/LineTables.h"
#include "model/TokenCodes.h"
#include "support/RandomModel.h"

namespace kirvo::testing {
namespace {

using Codes = std::vector<uint8_t>;

// Rules here are created but never inserted into the model's sorted list, so every one can be
// called "R". The tests go from a rule's token lists to table rows with LoadLineTables and back
// with StoreLineTables.
class LineTablesTest : public ModelTest {
 protected:
  const RuleRecord* MakeRule(const Codes& ifCodes, const Codes& thenCodes) {
    return t.model.CreateRule("R", List(ifCodes), List(thenCodes));
  }

  // Load, then store: the lists come back code for code, through the model.
  void ExpectRoundTrip(const RuleRecord* rule) {
    // Copies of the codes are needed because storing gives the rule new lists.
    const Codes ifBefore = ListCodes(rule->ifLines);
    const Codes thenBefore = ListCodes(rule->thenLines);
    LineTables tables;
    // A returned code means a cell was left empty, and such a rule could not come back whole.
    EXPECT_TRUE(LoadLineTables(*rule, tables).empty());
    const uint64_t revision = t.model.revision;
    StoreLineTables(t.model, rule, tables);
    // Both lists are stored as one change, so the revision rises by exactly one.
    EXPECT_EQ(t.model.revision, revision + 1);
    EXPECT_EQ(ListCodes(rule->ifLines), ifBefore);
    EXPECT_EQ(ListCodes(rule->thenLines), thenBefore);
  }
};

// A row's cells up to its last non-zero one.
Codes Row(const LineCells& cells) {
  // Cells are counted from 1, so cell 0 is skipped. Only zeros at the end are dropped; an empty
  // cell inside a row stays visible as 0.
  Codes row(cells.begin() + 1, cells.end());
  while (!row.empty() && row.back() == 0) row.pop_back();
  return row;
}

// Rows are checked against written-out cells as well as by a round trip, since a load and a store
// with the same mistake would cancel each other out.
TEST_F(LineTablesTest, RowsHoldTheCodesOfEachLineKindAndGiveThemBack) {
  struct Case {
    Codes ifCodes, thenCodes;
    std::vector<Codes> ifRows, thenRows;  // from row 1
  };
  const std::vector<Case> cases = {
      // The IF list holds B before A; each goes to the row of its label.
      {{2, 112, 44, 74, 60, 72, 44, 74, 61, 1, 111, 121, 32, 74, 60, 122, 31, 74, 61},
       {201, 115, 101, 74, 61, 202, 116, 74, 60, 203, 117, 74, 60, 74, 61},
       {{1, 111, 121, 32, 74, 60, 122, 31, 74, 61}, {2, 112, 44, 74, 60, 72, 44, 74, 61}},
       {{201, 115, 101, 74, 61}, {202, 116, 74, 60}, {203, 117, 74, 60, 74, 61}}},
      // Search locations take two cells, the feature + 200 for a minus sign.
      {{3,   113, 121, 29, 75, 122, 31, 75,  121, 32,  92,  100, 2,  113,
        121, 32,  74,  61, 73, 59,  93, 101, 1,   114, 142, 81,  143},
       {201, 111, 121, 31, 74, 60},
       {{1, 114, 142, 81, 143},
        {2, 113, 121, 32, 74, 61, 73, 59, 93, 101},
        {3, 113, 121, 29, 75, 231, 75, 32, 92, 100}},
       {{201, 111, 121, 31, 74, 60}}},
      // A 75 that is a letter to insert or a location value is no search; a search in a
      // THEN-line folds as in an IF-line.
      {{1, 111, 121, 32, 74, 75, 122, 31, 74, 60},
       {201, 115, 75, 74, 61, 202, 116, 75, 122, 33, 203, 115, 1, 73, 61},
       {{1, 111, 121, 32, 74, 75, 122, 31, 74, 60}},
       {{201, 115, 75, 74, 61}, {202, 116, 75, 233}, {203, 115, 1, 73, 61}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ifCodes));
    const RuleRecord* rule = MakeRule(c.ifCodes, c.thenCodes);
    ASSERT_EQ(CheckTableFit(*rule), TableFit::kFits);
    LineTables tables;
    LoadLineTables(*rule, tables);
    EXPECT_EQ(tables.IfCount, static_cast<int>(c.ifRows.size()));
    // All rows are looked at, so a line that landed in a wrong row or left cells behind in an
    // unused one is noticed.
    for (int r = 1; r <= kTableRows; ++r) {
      const std::size_t i = static_cast<std::size_t>(r - 1);
      EXPECT_EQ(Row(tables.IfTable[r]), i < c.ifRows.size() ? c.ifRows[i] : Codes{}) << r;
      EXPECT_EQ(Row(tables.ThenTable[r]), i < c.thenRows.size() ? c.thenRows[i] : Codes{}) << r;
    }
    ExpectRoundTrip(rule);
  }
}

TEST_F(LineTablesTest, StoringPutsIfLinesLastFirstAndThenLinesInOrder) {
  LineTables tables;
  // The tables are filled by hand here, without a load that would set the count of IF-lines.
  tables.IfCount = 3;
  tables.IfTable[1] = {0, 1, 114, 142, 81, 143};
  // The two search locations unfold on storing: 75 231 becomes 75 122 31, as 231 is over 200 and
  // means minus 31, and 75 32 becomes 75 121 32.
  tables.IfTable[2] = {0, 2, 113, 121, 29, 75, 231, 75, 32, 92, 100};
  tables.IfTable[3] = {0, 3, 111, 121, 32, 74, 60};
  tables.ThenTable[2] = {0, 202, 116, 74, 60};
  // This 75 is the letter to insert, as it follows 115, and must be stored as it is. Taken for a
  // search it would swallow the 74 after it.
  tables.ThenTable[1] = {0, 201, 115, 75, 74, 61};
  // A row beyond the rows the editor uses is never stored.
  tables.ThenTable[26] = {0, 226, 116, 74, 60};
  // The rule starts with empty lists, so every code found afterwards came from the tables.
  const RuleRecord* rule = MakeRule({}, {});
  StoreLineTables(t.model, rule, tables);
  EXPECT_EQ(ListCodes(rule->ifLines), (Codes{3, 111, 121, 32, 74, 60,                             //
                                             2, 113, 121, 29, 75, 122, 31, 75, 121, 32, 92, 100,  //
                                             1, 114, 142, 81, 143}));
  EXPECT_EQ(ListCodes(rule->thenLines), (Codes{201, 115, 75, 74, 61, 202, 116, 74, 60}));
}

TEST_F(LineTablesTest, ACodeWhereASearchSignBelongsIsReturnedAndItsCellLeftEmpty) {
  // The codes 99 and 7 stand where 121 or 122 should follow a 75. With no sign to fold into the
  // feature, the cell has nothing right to hold.
  const RuleRecord* rule = MakeRule({1, 113, 121, 29, 75, 99, 32, 75, 121, 33, 92, 100},
                                    {201, 116, 75, 7, 33, 202, 116, 74, 60});
  // The fit check doesn't report a wrong sign, so the codes returned by the load are the only
  // notice of it. A caller has to look at both.
  EXPECT_EQ(CheckTableFit(*rule), TableFit::kFits);
  LineTables tables;
  EXPECT_EQ(LoadLineTables(*rule, tables), (Codes{99, 7}));
  // The empty cell keeps its place, so the second search location and the comparison and count
  // after it are still in their proper cells.
  EXPECT_EQ(Row(tables.IfTable[1]), (Codes{1, 113, 121, 29, 75, 0, 75, 33, 92, 100}));
  // The empty cell is the last one here, so Row trims it away. The bad location still takes its
  // three codes from the list, which is why the next line is read correctly.
  EXPECT_EQ(Row(tables.ThenTable[1]), (Codes{201, 116, 75}));
  EXPECT_EQ(Row(tables.ThenTable[2]), (Codes{202, 116, 74, 60}));
}

// Each case breaks one condition of the tables, next to two that reach a limit exactly and must
// still fit.
TEST_F(LineTablesTest, RulesTheTablesCannotHoldAreNamed) {
  const Codes a = {1, 111, 121, 31, 74, 60};
  const Codes one = {201, 111, 121, 31, 74, 60};
  auto then = [](uint8_t label) { return Codes{label, 116, 74, 60}; };
  auto join = [](std::vector<Codes> lines) {
    Codes all;
    for (const Codes& l : lines) all.insert(all.end(), l.begin(), l.end());
    return all;
  };
  // The label and glosstype take 2 cells and each item 4, so ten items make 42. The eleventh,
  // added below, would need 46.
  Codes tenItems = {1, 111};
  for (int i = 0; i < 10; ++i) tenItems.insert(tenItems.end(), {121, 31, 74, 60});
  std::vector<Codes> thenLines;
  for (int n = 1; n <= 25; ++n) thenLines.push_back(then(code::ThenLabel(n)));
  Codes elevenItems = tenItems;
  elevenItems.insert(elevenItems.end(), {122, 32, 73, 61});

  struct Case {
    const char* what;
    Codes ifCodes, thenCodes;
    TableFit fit;
  };
  const std::vector<Case> cases = {
      {"ten feature groups, 42 cells", tenItems, one, TableFit::kFits},
      {"THEN-lines 1 to 25", a, join(thenLines), TableFit::kFits},
      {"eleven feature groups", elevenItems, one, TableFit::kLineTooLong},
      {"THEN-line 26", a, join({one, then(226)}), TableFit::kThenNumberTooHigh},
      {"THEN-line 0", a, then(200), TableFit::kThenNumberTooHigh},
      {"THEN-line 57, stored as 1", a, then(1), TableFit::kThenNumberTooHigh},
      {"two lines A", join({a, a}), one, TableFit::kLabelTwice},
      {"two THEN-lines 1", a, join({one, one}), TableFit::kLabelTwice},
      {"cut short by the end", {1, 111, 121, 31, 74}, one, TableFit::kFaultyList},
      {"a label alone", a, {201}, TableFit::kFaultyList},
      {"unknown glosstype", {1, 118, 121, 31, 74, 60}, one, TableFit::kFaultyList},
      {"COUNT without its count",
       join({{2, 113, 121, 29, 74, 60, 74, 61, 92}, {1, 114, 142, 81, 142}}), one,
       TableFit::kFaultyList},
      {"INSERT among the IF-lines", {1, 115, 101, 74, 60}, one, TableFit::kFaultyList},
      {"COUNT among the THEN-lines",
       a,
       {201, 113, 121, 29, 74, 60, 74, 61, 92, 100},
       TableFit::kFaultyList},
      {"IF label 27", {27, 111, 121, 31, 74, 60}, one, TableFit::kFaultyList},
      {"INSERT of byte 0", a, {201, 115, 0, 74, 60}, TableFit::kFaultyList},
      {"location value 0", {1, 111, 121, 31, 74, 0}, one, TableFit::kFaultyList},
      {"minus search feature past one cell",
       {1, 113, 121, 29, 75, 122, 60, 74, 61, 92, 100},
       one,
       TableFit::kFaultyList},
      {"plus search feature read back as minus",
       {1, 113, 121, 29, 75, 121, 230, 74, 61, 92, 100},
       one,
       TableFit::kFaultyList},
      {"line A held first", join({a, {2, 111, 121, 31, 74, 60}}), one, TableFit::kLinesOutOfOrder},
      {"no line B", join({{3, 111, 121, 31, 74, 60}, a}), one, TableFit::kLinesOutOfOrder},
      {"no IF-line A", {2, 111, 121, 31, 74, 60}, one, TableFit::kLinesOutOfOrder},
      {"THEN-line 2 before 1", a, join({then(202), one}), TableFit::kLinesOutOfOrder},
      {"no THEN-line 2", a, join({one, then(203)}), TableFit::kLinesOutOfOrder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RuleRecord* rule = MakeRule(c.ifCodes, c.thenCodes);
    // Compared as int so that a failure prints plain numbers.
    EXPECT_EQ(static_cast<int>(CheckTableFit(*rule)), static_cast<int>(c.fit));
    if (c.fit == TableFit::kFits) ExpectRoundTrip(rule);
  }
}

// Every rule the generator makes fits and comes back whole; the generator is seen to make
// every line kind and search locations of both signs, so that the round trip covers them.
TEST_F(LineTablesTest, GeneratedRulesComeBackWhole) {
  // These maxima are the largest that the tables hold: 26 IF-lines, 25 THEN-lines and ten items in
  // a line.
  RandomModelShape big;
  big.maxIfLines = 26;
  big.maxThenLines = 25;
  big.maxIfItems = 10;
  big.searchBoundPercent = 50;
  std::set<int> seen;  // glosstypes, and the sign codes of search locations
  auto note = [&](const DecodedLocation& l) {
    // In a search location the value field holds the sign code, 121 or 122, which can't be
    // confused with the glosstypes 111 to 117 in the same set.
    if (l.IsSearch()) seen.insert(l.value);
  };
  for (uint32_t seed = 0; seed < 1500; ++seed) {
    SCOPED_TRACE(seed);
    Rng rng(seed);
    Alphabet alphabet;
    RandomAlphabet(rng, alphabet);
    // Even seeds use the default shape and odd ones the big shape, so both ordinary rules and
    // rules near the limits are made.
    const RuleRecord* rule =
        RandomRule(rng, alphabet, t.model, "R", seed % 2 == 0 ? RandomModelShape{} : big);
    for (const TokenNode* list : {rule->ifLines, rule->thenLines}) {
      for (const DecodedLine& line : SplitLines(list)) {
        seen.insert(line.glosstype);
        // Only the line's own two locations are noted. Those inside Constant-type items are not,
        // so both signs have to turn up in the other line kinds.
        note(line.locationA);
        note(line.locationB);
      }
    }
    ASSERT_EQ(CheckTableFit(*rule), TableFit::kFits);
    ExpectRoundTrip(rule);
  }
  // The seven glosstypes and two signs must match exactly: a kind that the generator stopped
  // making fails the test, and so does an unexpected one.
  EXPECT_EQ(seen, (std::set<int>{111, 112, 113, 114, 115, 116, 117, 121, 122}));
}

// Whatever a damaged list holds, loading is safe, and a rule said to fit comes back whole.
TEST_F(LineTablesTest, DamagedRulesThatFitComeBackWhole) {
  int fitting = 0;
  for (uint32_t seed = 0; seed < 3000; ++seed) {
    SCOPED_TRACE(seed);
    Rng rng(seed);
    const RuleRecord* made = RandomRule(rng, t.alphabet, t.model, "R");
    Codes codes[2] = {ListCodes(made->ifLines), ListCodes(made->thenLines)};
    // Even seeds damage the IF list, odd ones the THEN list, with one to three random bytes. A
    // byte may happen to equal the old one, so some rules stay as they were.
    Codes& part = codes[seed % 2];
    std::uniform_int_distribution<int> byte(0, 255);
    // The test for an empty list also keeps size() - 1 from wrapping round to a huge index.
    for (int k = 0, hits = 1 + static_cast<int>(seed % 3); k < hits && !part.empty(); ++k)
      part[std::uniform_int_distribution<std::size_t>(0, part.size() - 1)(rng)] =
          static_cast<uint8_t>(byte(rng));
    const RuleRecord* rule = MakeRule(codes[0], codes[1]);
    LineTables tables;
    // Every rule is loaded, also those that don't fit, because the load must cope with any list
    // whatever the check would say.
    const bool badSign = !LoadLineTables(*rule, tables).empty();
    EXPECT_LE(tables.IfCount, kTableRows);
    // A rule with a wrong sign can pass the fit check but loses that code in the tables, so no
    // round trip is expected of it.
    if (CheckTableFit(*rule) != TableFit::kFits || badSign) continue;
    ++fitting;
    ExpectRoundTrip(rule);
  }
  // Guards against a test that passes by skipping nearly every rule: more than 100 of the 3000
  // must have made the round trip.
  EXPECT_GT(fitting, 100);
}

}  // namespace
}  // namespace kirvo::testing
