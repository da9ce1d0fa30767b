// Moving the highlight through the rule list, and the letter search: where the highlight
// ends after one key, from a given start, in makeups small and large.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editors/MakeupEditorFixture.h"
#include "platform/LetterCase.h"

namespace kirvo::testing {
namespace {

// Runs one key from a known start in the rule list and checks the highlighted rule, the first rule
// shown and the highlight's row. Each Move gives the rules, the keys that lead to the start, the
// key under test and the expected positions, counted from 1. RuleListMove builds the script from
// them and compares the screens just before and just after that key. A page holds 24 rows, and
// paging moves by 23. These names must stay defined above kMoves, which copies them during
// initialization.
const std::vector<std::string> kGreek = {"ALPHA", "BETA", "BRAVO", "CHI", "DELTA"};

struct Move {
  const char* name;
  std::vector<std::string> rules;
  std::string toStart;  // keys that bring the highlight to the start
  std::size_t start;
  const char* key;
  std::size_t end;         // position of the highlighted rule afterwards
  std::size_t firstShown;  // position of the rule on the list's first row afterwards
  // A failure report then prints the case's name instead of the raw contents of the struct.
  friend void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }
};

std::string Downs(int n) {
  return "<Down*" + std::to_string(n) + ">";
}

// Positions past the first page follow from steps of 23. The first of eleven PgDn keys goes to the
// foot of the page at 24, the other ten add 230 and reach 254, and one more gives 277 with 254 on
// the first row. The end of the list limits the step: from 24 in 30 rules it stops at 30, with 30
// - 23 = 7 shown first.
const Move kMoves[] = {
    {"UpAtTheTopStays", NumberedRules(30), "", 1, "<Up>", 1, 1},
    {"DownScrollsOneRowPastThePage", NumberedRules(30), Downs(23), 24, "<Down>", 25, 2},
    {"DownAtTheEndStays", NumberedRules(3), Downs(2), 3, "<Down>", 3, 1},
    {"PgDnGoesToTheFootOfThePage", NumberedRules(30), "", 1, "<PgDn>", 24, 1},
    {"PgDnThenScrollsBy23", NumberedRules(30), Downs(23), 24, "<PgDn>", 30, 7},
    {"PgUpGoesToTheHeadOfThePage", NumberedRules(30), "<End>", 30, "<PgUp>", 7, 7},
    {"HomeGoesToTheFirstRule", NumberedRules(30), "<End>", 30, "<Home>", 1, 1},
    {"EndGoesToTheLastRule", NumberedRules(30), "", 1, "<End>", 30, 7},
    {"EndIn1000Rules", NumberedRules(1000), "", 1, "<End>", 1000, 977},
    {"PgDnPast255Rules", NumberedRules(300), "<PgDn*11>", 254, "<PgDn>", 277, 254},
    {"UpAcross256Rules", NumberedRules(300), "<End><PgUp*2><Down*2>", 256, "<Up>", 255, 254},
    {"LetterFindsTheNextRuleWithIt", kGreek, "", 1, "b", 2, 1},
    {"LetterGoesOnPastTheHighlight", kGreek, "<Down>", 2, "B", 3, 1},
    {"LetterWrapsToTheFirstMatch", kGreek, Downs(2), 3, "b", 2, 1},
    {"LetterFromTheLastRuleWraps", kGreek, "<End>", 5, "a", 1, 1},
    {"TheOnlyRuleWithTheLetterKeepsIt", kGreek, Downs(3), 4, "c", 4, 1},
    {"ALetterNoRuleBeginsWithLeavesTheHighlight", kGreek, Downs(3), 4, "x", 4, 1},
    {"TheStoredInitialCountsNotTheShownOne", {"ABC", "no_name"}, "", 1, "n", 1, 1},
    {"LetterSearchIn300Rules",
     [] {
       std::vector<std::string> rules = NumberedRules(299);
       rules.push_back("ZETA");
       return rules;
     }(),
     "", 1, "z", 300, 277},
    {"AnOtherKeyDoesNothing", kGreek, "<Down>", 2, "<Right>", 2, 1},
};

class RuleListMove : public MakeupEditorTest, public ::testing::WithParamInterface<Move> {};

TEST_P(RuleListMove, EndsWhereTheListSays) {
  const Move& m = GetParam();
  AddRules(m.rules);
  Run(m.toStart + m.key + "<Esc><Esc>");
  // Repeats count singly, so "<Down*23>" is 23 keys and the key under test has index 23.
  const std::size_t keys = ParseKeyScript(m.toStart).size();
  // Walks the linked list from its head, so the position must lie between 1 and the number of
  // rules. The name is put in lower case because the list shows it so.
  const auto at = [&](std::size_t position) {
    const RuleRecord* r = t.model.RuleList;
    for (std::size_t p = 1; p < position; ++p) r = r->next;
    std::string name = r->name.str();
    for (char& c : name) c = LowerCaseChar(c);
    return name;
  };
  // A list shorter than a page is centred: 5 rules start at row 10, since 21 / 2 rounds down. From
  // 24 rules on it starts at row 1.
  const int top = m.rules.size() < 24 ? static_cast<int>((26 - m.rules.size()) / 2) : 1;
  const Screen& before = AtKey(keys);
  // Checks the start first, so that a wrong toStart is not mistaken for a fault of the key.
  ASSERT_EQ(ListRow(before, HighlightedListRow(before)), at(m.start)) << "start";
  const Screen& after = AtKey(keys + 1);
  EXPECT_EQ(ListRow(after, HighlightedListRow(after)), at(m.end));
  EXPECT_EQ(ListRow(after, top), at(m.firstShown));
  EXPECT_EQ(HighlightedListRow(after), top + static_cast<int>(m.end - m.firstShown));
}

// The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Keys, RuleListMove, ::testing::ValuesIn(kMoves),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace kirvo::testing
