// The naming dialog's refusals, and renaming a rule of the list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editors/MakeupEditorFixture.h"
#include "editors/makeup/RuleNaming.h"

namespace kirvo::testing {
namespace {

// Types names into the naming dialog and checks the name it returns, the box that refuses one and
// the screen it leaves behind. The table drives NameRule alone, while the later tests go through
// RenameRule, which also relinks the rule in name order and sets the highlight held in a
// RuleListState. A refusal box takes one more key, so scripts that meet one end with a space.
struct Naming {
  const char* keys;
  const char* name;     // what NameRule returns
  const char* refusal;  // a line of the box that refused it; empty when none was shown
  friend void PrintTo(const Naming& n, std::ostream* os) { *os << n.keys; }
};

constexpr const char* kKeyword = "Rule names are forbidden to begin with";
constexpr const char* kInUse = "This name is already in use.";

// Letters become capitals, the underscore stays, and the space and hyphen are dropped: "a1_b 2-x"
// gives A1_B2X. Of 21 letters typed, the first 20 are kept. A single character gives no name and
// no box. BS erases a letter but leaves the dialog when nothing is typed.
const Naming kNamings[] = {
    {"per<Enter>", "PER", ""},
    {"OR<Enter>", "OR", ""},
    {"a1_b 2-x<Enter>", "A1_B2X", ""},
    {"abcdefghijklmnopqrstu<Enter>", "ABCDEFGHIJKLMNOPQRST", ""},
    {"ab<BS>c<Enter>", "AC", ""},
    {"ortho_1<Enter> ", "", kKeyword},
    {"PERSON<Enter> ", "", kKeyword},
    {"phone_x<Enter> ", "", kKeyword},
    {"b_rule<Enter> ", "", kInUse},
    {"x<Enter>", "", ""},
    {"<BS>", "", ""},
    {"ab<Up>", "", ""},
    {"ab<Left>", "", ""},
    {"ab<Esc>", "", ""},
};

class NameRuleDialog : public MakeupEditorTest, public ::testing::WithParamInterface<Naming> {};

TEST_P(NameRuleDialog, GivesTheNameOnlyWhenItIsAcceptable) {
  const Naming& n = GetParam();
  AddRules({"A_RULE", "B_RULE", "C_RULE"});
  t.keys.Script(n.keys);
  const std::string before = t.ScreenText();
  EXPECT_EQ(NameRule(t.world), n.name);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
  // For a refused name the last key is the space that answers the box, so this screen shows the
  // box; otherwise it shows the dialog itself.
  const std::string atLastKey = t.keys.ScreensAtKeys().back().Text();
  if (*n.refusal != '\0') {
    EXPECT_NE(atLastKey.find(n.refusal), std::string::npos) << atLastKey;
  } else {
    EXPECT_EQ(atLastKey.find(kKeyword), std::string::npos);
    EXPECT_EQ(atLastKey.find(kInUse), std::string::npos);
  }
  EXPECT_EQ(t.ScreenText(), before) << "the dialog gives the screen back";
  EXPECT_FALSE(t.console.CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Names, NameRuleDialog, ::testing::ValuesIn(kNamings));

TEST_F(MakeupEditorTest, TheNamingDialogAsDrawn) {
  t.keys.Script("ab<Esc>");
  NameRule(t.world);
  const Screen& s = t.keys.ScreensAtKeys().back();
  const std::string shown = ScreenArea(s, 14, 11, 42, 16);
  EXPECT_EQ(shown,
            "╔═══════════════════════════╗\n"
            "║  Type the NEW rule name,  ║\n"
            "║  then press <Enter>.      ║\n"
            "║                           ║\n"
            "║  AB▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒     ║\n"
            "╚═══════════════════════════╝\n");
  // The frame starts at column 14 and the name at column 17, so after A and B the cursor waits at
  // 19.
  EXPECT_EQ(t.keys.PresentedCursor().column, 19);
  EXPECT_EQ(t.keys.PresentedCursor().row, 15);
}

// The renamed rule moves to its place in name order at once, and the highlight stays on the
// rule after which it was linked: on the first place when it leads the list.
TEST_F(MakeupEditorTest, RenamingMovesTheRuleAndLeavesTheHighlightOnTheRuleBeforeIt) {
  struct Case {
    const char* renamed;
    const char* keys;
    std::vector<std::string> order;
    std::size_t selection;
    const char* highlighted;
  };
  // Places count from 1. B_RULE renamed to ZZ follows C_RULE, now at place 2. AA comes before
  // A_RULE because the letter A sorts below the underscore, so it leads the list and is
  // highlighted itself.
  const Case cases[] = {
      {"B_RULE", "zz<Enter>", {"A_RULE", "C_RULE", "ZZ"}, 2, "C_RULE"},
      {"C_RULE", "b_s<Enter>", {"A_RULE", "B_RULE", "B_S"}, 2, "B_RULE"},
      {"B_RULE", "b_a<Enter>", {"A_RULE", "B_A", "C_RULE"}, 1, "A_RULE"},
      {"C_RULE", "aa<Enter>", {"AA", "A_RULE", "B_RULE"}, 1, "AA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    t.model.ReleaseRules();
    AddRules({"A_RULE", "B_RULE", "C_RULE"});
    const RuleRecord* rule = t.model.FindRule(c.renamed);
    RuleListState list;
    // The highlight starts on the rule to be renamed, as it would when that rule is opened from
    // the list.
    SelectRuleAt(list, t.model, rule->number);
    t.keys.Script(c.keys);
    EXPECT_TRUE(RenameRule(t.world, rule, list));
    EXPECT_EQ(RuleNames(), c.order);
    // The record stays the same through the rename; only its name, place and number change.
    EXPECT_EQ(t.model.FindRule(c.order[rule->number - 1]), rule) << "numbered in list order";
    EXPECT_EQ(list.selection, c.selection);
    ASSERT_NE(list.current, nullptr);
    EXPECT_EQ(list.current->name, c.highlighted);
  }
}

TEST_F(MakeupEditorTest, ARuleKeepsItsNameAndTheHighlightItsPlaceWhenTheNewNameIsRefused) {
  AddRules({"A_RULE", "B_RULE", "C_RULE"});
  const RuleRecord* b = t.model.FindRule("B_RULE");
  RuleListState list;
  SelectRuleAt(list, t.model, 2);
  // A rule's own present name counts as in use too. The space answers that box, and the second
  // attempt is given up with Esc.
  t.keys.Script("b_rule<Enter> ");
  EXPECT_FALSE(RenameRule(t.world, b, list));
  t.keys.Script("<Esc>");
  EXPECT_FALSE(RenameRule(t.world, b, list));
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"A_RULE", "B_RULE", "C_RULE"}));
  EXPECT_EQ(list.selection, 2u);
}

}  // namespace
}  // namespace kirvo::testing
