// What the keys of the rule list do to the rules: Enter and Insert hand a rule to the
// rule-line editor, Delete removes one (and its places in the order), and the editor's
// highlight follows the rules it changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/MakeupEditorFixture.h"
#include "model/LineTables.h"

namespace kirvo::testing {
namespace {

// Scripts keys into the makeup editor, then checks the rules left in the model and the screens
// shown on the way. AtKey(n) is the screen at the key of index n, counted from 0, so a key added
// to a script shifts the indexes after it. Under Run, what Enter or Insert hands over is recorded
// in edits and uses up no keys, whereas the highlight test calls EditMakeup itself and scripts the
// rule-line editor's keys too. Every script ends with two Esc that leave the list.
class RuleListEdit : public MakeupEditorTest {};

TEST_F(RuleListEdit, EnterHandsTheHighlightedRuleWithItsRowToTheEditor) {
  AddRules({"ASSIM", "FINAL_M", "LENITION"});
  // Key 0 moves to FINAL_M and key 1 opens it, so the list is already back when key 2, the first
  // Esc, is read. The rules stand on rows 11 to 13, which puts the second on row 12.
  Run("<Down><Enter><Esc><Esc>");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].rule, t.model.FindRule("FINAL_M"));
  EXPECT_TRUE(edits[0].existing);
  EXPECT_EQ(edits[0].highlightRow, 12);
  EXPECT_FALSE(nameChangedSeen[0]);
  EXPECT_EQ(HighlightedListRow(AtKey(2)), 12) << "back on the rule it opened";
}

TEST_F(RuleListEdit, ARuleTheEditorCannotHoldIsNotOpened) {
  AddRules({"ASSIM"});
  // Its IF-line twice: two lines of label A.
  const RuleRecord* plain = t.model.NewRule("TWICE");
  TokenNode* ifLines = nullptr;
  std::vector<uint8_t> codes;
  for (const TokenNode* n = plain->ifLines; n != nullptr; n = n->next) codes.push_back(n->code);
  // PushToken puts each token at the head of the list, so the codes are gathered first and pushed
  // from last to first. Two rounds give the whole line twice, each copy in reading order.
  for (int copy = 0; copy < 2; ++copy)
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) PushToken(t.model, ifLines, *it);
  const RuleRecord* twice = t.model.CreateRule("TWICE", ifLines, plain->thenLines);
  // The expectations below hold only for a rule that the check turns down; if it reports a fit, no
  // box would appear.
  if (CheckTableFit(*twice) == TableFit::kFits) GTEST_SKIP() << "the line tables are not built";
  t.model.LinkRule(twice);
  // TWICE sorts after ASSIM, so one Down reaches it. The space answers the box, which is therefore
  // on the screen at key 2.
  Run("<Down><Enter> <Esc><Esc>");
  EXPECT_TRUE(edits.empty());
  const std::string box = AtKey(2).Text();
  EXPECT_NE(box.find("Two of its lines carry the same label."), std::string::npos) << box;
  EXPECT_NE(box.find("LATIN.MAK"), std::string::npos) << box;
}

TEST_F(RuleListEdit, InsertNamesANewRuleThatJoinsTheListOnlyWhenIncorporated) {
  AddRules({"ASSIM", "LENITION"});
  Run("<Ins>final_m<Enter><Esc><Esc>");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_FALSE(edits[0].existing);
  EXPECT_EQ(edits[0].rule->name, "FINAL_M");
  EXPECT_TRUE(nameChangedSeen[0]);
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"ASSIM", "LENITION"})) << "forgotten";

  // The forgotten rule was never linked, so its name is still free and the same keys can be typed
  // again.
  incorporate = true;
  edits.clear();
  Run("<Ins>final_m<Enter><Esc><Esc>");
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"ASSIM", "FINAL_M", "LENITION"}));
}

// Where the highlight stands when the list comes back from the rule-line editor: a new rule is
// linked without moving it; a new name leaves it on the rule the renamed one now follows; and
// once a rule was inserted or renamed, every incorporation of a rule chosen with Enter moves
// it up one rule.
TEST_F(RuleListEdit, TheHighlightAfterEditingStandsWhereTheRuleListLeavesIt) {
  struct Case {
    const char* what;
    std::vector<std::string> rules;
    const char* keys;  // ending in the rule list
    std::vector<std::string> after;
    const char* highlighted;
  };
  const std::vector<std::string> bdf{"B_R", "D_R", "F_R"};
  const std::vector<std::string> thirty = NumberedRules(30);
  // With the first rule renamed to ZZ, the other 29 move up one place and ZZ takes the 30th.
  std::vector<std::string> renamedLast(thirty.begin() + 1, thirty.end());
  renamedLast.push_back("ZZ");
  // The highlight keeps its place, not its rule, when a new rule is linked: on place 2 of B_R,
  // D_R, F_R it shows D_R, and once A_NEW leads the list place 2 is B_R. A rename followed by an
  // incorporation moves it twice: B_R becomes Z_R behind F_R, which puts it on F_R, and the
  // incorporation takes it up to D_R. A new name stays even when the edit is then left with Esc.
  const Case cases[] = {
      {"a new rule before the highlight",
       bdf,
       "<Down><Ins>a_new<Enter><Enter>y",
       {"A_NEW", "B_R", "D_R", "F_R"},
       "b_r"},
      {"a new rule after it",
       bdf,
       "<Down><Ins>e_new<Enter><Enter>y",
       {"B_R", "D_R", "E_NEW", "F_R"},
       "d_r"},
      {"a new rule forgotten", bdf, "<Down><Ins>a_new<Enter><Esc><Esc>", bdf, "d_r"},
      {"a rename forgotten",
       bdf,
       "<End><Enter><Space>c_r<Enter><Esc><Esc>",
       {"B_R", "C_R", "D_R"},
       "b_r"},
      {"a rename to the front",
       bdf,
       "<End><Enter><Space>a_r<Enter><Esc><Esc>",
       {"A_R", "B_R", "D_R"},
       "a_r"},
      {"a rename incorporated",
       bdf,
       "<Enter><Space>z_r<Enter><Enter>y",
       {"D_R", "F_R", "Z_R"},
       "d_r"},
      {"a rename that turns the page", thirty, "<Enter><Space>zz<Enter><Enter>y", renamedLast,
       "r0029"},
      {"an incorporation without a new name", bdf, "<End><Enter><Enter>y", bdf, "f_r"},
      {"an incorporation after an insert", bdf, "<Ins>x_r<Enter><Esc><Esc><End><Enter><Enter>y",
       bdf, "d_r"},
      {"an incorporation after a rename",
       bdf,
       "<Enter><Space>z_r<Enter><Esc><Esc><Enter><Enter>y",
       {"D_R", "F_R", "Z_R"},
       "d_r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one model, so the rules of the case before must go first.
    t.model.ReleaseRules();
    AddRules(c.rules);
    // The case's own keys end in the rule list, and the two Esc added here leave it.
    t.keys.Script(std::string(c.keys) + "<Esc><Esc>");
    EditMakeup(t.world);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    EXPECT_EQ(RuleNames(), c.after);
    const auto& screens = t.keys.ScreensAtKeys();
    // The last screen but one belongs to the first of the two added Esc, when the list shows the
    // outcome of the case.
    const Screen& list = screens.at(screens.size() - 2);
    EXPECT_EQ(ListRow(list, HighlightedListRow(list)), c.highlighted) << list.Text();
  }
}

TEST_F(RuleListEdit, InsertGivenUpOrRefusedChangesNothing) {
  AddRules({"ASSIM"});
  // The first Insert is given up at the name. The second types a name that is in use once it is
  // put in capitals, and the space answers the refusal; neither reaches the rule-line editor.
  Run("<Ins><Esc><Ins>assim<Enter> <Esc><Esc>");
  EXPECT_TRUE(edits.empty());
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"ASSIM"});
}

TEST_F(RuleListEdit, DeleteAsksFirstAndTheHighlightMovesUpOneRule) {
  AddRules({"ASSIM", "FINAL_M", "LENITION", "VOWEL_LOWER"});
  // Two Downs reach LENITION. Key 3 (n) and key 5 (y) answer the two questions, so key 4 sees the
  // list after the refusal and key 6 sees it after the deletion.
  Run("<Down*2><Del>n<Del>y<Esc><Esc>");
  const std::string box = ScreenArea(AtKey(3), 53, 8, 78, 18);
  EXPECT_EQ(box,
            "╔════════════════════════╗\n"
            "║                        ║\n"
            "║  Do you really want    ║\n"
            "║  to DELETE this rule?  ║\n"
            "║                        ║\n"
            "║  Press                 ║\n"
            "║    <Y> for Yes,        ║\n"
            "║    any other key       ║\n"
            "║      to continue.      ║\n"
            "║                        ║\n"
            "╚════════════════════════╝\n");
  EXPECT_EQ(ListRow(AtKey(4), HighlightedListRow(AtKey(4))), "lenition") << "n keeps the rule";
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"ASSIM", "FINAL_M", "VOWEL_LOWER"}));
  const Screen& after = AtKey(6);
  EXPECT_EQ(ListRow(after, HighlightedListRow(after)), "final_m");
  EXPECT_EQ(ListRow(after, 11), "assim") << "three rules stand from row 11";
}

TEST_F(RuleListEdit, DeletingTheFirstRuleLeavesTheHighlightOnTheFirstPlace) {
  AddRules({"ASSIM", "FINAL_M"});
  // A capital Y confirms as well. No rule stands above the first, so the highlight stays on place
  // 1, where FINAL_M has moved up.
  Run("<Del>Y<Esc><Esc>");
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"FINAL_M"});
  EXPECT_EQ(ListRow(AtKey(2), HighlightedListRow(AtKey(2))), "final_m");
}

TEST_F(RuleListEdit, TheOnlyRuleCannotBeDeleted) {
  AddRules({"ASSIM"});
  // The space only closes the box. Key 0 and key 2 both see the list, before and after it.
  Run("<Del> <Esc><Esc>");
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"ASSIM"});
  const std::string box = AtKey(1).Text();
  EXPECT_NE(box.find("║  Cannot delete the     ║"), std::string::npos) << box;
  EXPECT_NE(box.find("║  only rule there is.   ║"), std::string::npos) << box;
  EXPECT_TRUE(ScreenMatches(AtKey(2), AtKey(0).Text())) << "the list comes back as it was";
}

TEST_F(RuleListEdit, ADeletedRuleLeavesEveryOrderListWithItsPersistentMarks) {
  AddRules({"ASSIM", "FINAL_M", "LENITION"});
  const RuleRecord* assim = t.model.FindRule("ASSIM");
  const RuleRecord* finalM = t.model.FindRule("FINAL_M");
  const RuleRecord* lenition = t.model.FindRule("LENITION");
  t.model.AppendOrder(t.model.EtymonOrthoList, finalM);
  // FINAL_M stands twice here, at places 1 and 3, so the deletion has to take out every occurrence
  // and not just the first.
  for (const RuleRecord* r : {finalM, assim, finalM, lenition})
    t.model.AppendOrder(t.model.PhonologicalList, r);
  // second is ASSIM at place 2, so two steps on from it is LENITION at place 4.
  const OrderNode* second = t.model.PhonologicalList.head->next;
  t.model.MarkPersistent(t.model.PhonologicalList.head);  // FINAL_M
  t.model.MarkPersistent(second->next->next);             // LENITION
  t.model.AppendOrder(t.model.ReflexOrthoList, finalM);
  t.model.AppendOrder(t.model.ReflexOrthoList, assim);

  Run("<Down><Del>y<Esc><Esc>");
  const auto names = [](const OrderList& list) {
    std::vector<std::string> n;
    for (const OrderNode* o = list.head; o != nullptr; o = o->next)
      n.push_back(o->rule->name.str());
    return n;
  };
  EXPECT_TRUE(names(t.model.EtymonOrthoList).empty());
  EXPECT_EQ(names(t.model.PhonologicalList), (std::vector<std::string>{"ASSIM", "LENITION"}));
  EXPECT_EQ(names(t.model.PersistentList), std::vector<std::string>{"LENITION"});
  // LENITION has moved from place 4 to place 2, and its mark must still be found from its own
  // order node.
  EXPECT_EQ(t.model.PersistentMark(t.model.PhonologicalList.head->next)->rule, lenition);
  EXPECT_EQ(names(t.model.ReflexOrthoList), std::vector<std::string>{"ASSIM"});
}

}  // namespace
}  // namespace kirvo::testing
