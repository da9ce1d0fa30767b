// The naming dialog's refusals, and renaming a rule of the list.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "editors/MakeupEditorFixture.h"
#include "editors/makeup/RuleNaming.h"

namespace kirvo::testing {
namespace {

struct Naming {
  const char* keys;
  const char* name;     // what NameRule returns
  const char* refusal;  // a line of the box that refused it; empty when none was shown
  // GoogleTest finds this by argument-dependent lookup and names a failing case by its keys
  // instead of dumping the bytes of the struct.
  friend void PrintTo(const Naming& n, std::ostream* os) { *os << n.keys; }
};

constexpr const char* kKeyword = "Rule names are forbidden to begin with";
constexpr const char* kInUse = "This name is already in use.";

// Letters come back in upper case, the space and hyphen of "a1_b 2-x" are dropped, and the 21st
// letter is ignored. Refused names carry a final space, the key that closes the box. The last five
// cases give no name and show neither refusal: a single letter, Backspace on an empty field, an
// arrow or Esc.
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
  // Taken before the dialog opens, to be compared with the screen after it has closed.
  const std::string before = t.ScreenText();
  EXPECT_EQ(NameRule(t.world), n.name);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
  // For a refused name the last key is the space, read while the box is still up, so the refusal
  // must be on this screen. For the other cases it is the key that ended the field.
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
  // The text starts in column 17, three to the right of the box edge at 14, so after "AB" the
  // cursor waits in column 19.
  EXPECT_EQ(t.keys.PresentedCursor().column, 19);
  EXPECT_EQ(t.keys.PresentedCursor().row, 15);
}

TEST_F(MakeupEditorTest, RenamingMovesTheRuleToItsPlaceInNameOrder) {
  AddRules({"A_RULE", "B_RULE", "C_RULE"});
  const RuleRecord* b = t.model.FindRule("B_RULE");
  t.keys.Script("zz<Enter>");
  EXPECT_TRUE(RenameRule(t.world, b));
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"A_RULE", "C_RULE", "ZZ"}));
  // The same record is relinked and renumbered, not replaced: `b` stays valid and goes from second
  // to third place, since ZZ sorts after C_RULE.
  EXPECT_EQ(b->number, 3u);
  EXPECT_EQ(t.model.FindRule("ZZ"), b);
}

TEST_F(MakeupEditorTest, ARuleKeepsItsNameWhenTheNewOneIsRefused) {
  AddRules({"A_RULE", "B_RULE", "C_RULE"});
  const RuleRecord* b = t.model.FindRule("B_RULE");
  // Even the rule's own name counts as in use. The space closes the box, and `RenameRule` then
  // gives up instead of asking again, so the second call needs its own script.
  t.keys.Script("b_rule<Enter> ");
  EXPECT_FALSE(RenameRule(t.world, b));
  t.keys.Script("<Esc>");
  EXPECT_FALSE(RenameRule(t.world, b));
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"A_RULE", "B_RULE", "C_RULE"}));
}

}  // namespace
}  // namespace kirvo::testing
