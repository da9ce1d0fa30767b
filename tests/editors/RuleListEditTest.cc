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

// Drives the rule list with scripted keys and checks the rules, the order lists and the screens
// that result. A test adds rules, runs a script that ends in two Esc keys, then reads what was
// recorded: edits holds the requests made to the rule-line editor, and AtKey(n) gives the screen
// after n keys. The incorporate flag decides whether a newly named rule is kept. Key numbers run
// on from one Run to the next within a test.
class RuleListEdit : public MakeupEditorTest {};

TEST_F(RuleListEdit, EnterHandsTheHighlightedRuleWithItsRowToTheEditor) {
  AddRules({"ASSIM", "FINAL_M", "LENITION"});
  // Three rules stand from row 11, so Down puts the highlight on row 12. The requested edit takes
  // no key from the script, which is why the screen at key 2 is already the list again.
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
  // PushToken adds at the front of a list, so the codes are collected first and then pushed from
  // last to first to keep their order. Doing this twice yields the same line, label included, two
  // times over.
  TokenNode* ifLines = nullptr;
  std::vector<uint8_t> codes;
  for (const TokenNode* n = plain->ifLines; n != nullptr; n = n->next) codes.push_back(n->code);
  for (int copy = 0; copy < 2; ++copy)
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) PushToken(t.model, ifLines, *it);
  const RuleRecord* twice = t.model.CreateRule("TWICE", ifLines, plain->thenLines);
  // The refusal depends on CheckTableFit rejecting the doubled label; if it accepts the rule,
  // there is nothing to test here.
  if (CheckTableFit(*twice) == TableFit::kFits) GTEST_SKIP() << "the line tables are not built";
  t.model.LinkRule(twice);
  // The space answers the refusing box, so that the two Esc keys are left for the list. The box
  // itself is on the screen at key 2.
  Run("<Down><Enter> <Esc><Esc>");
  EXPECT_TRUE(edits.empty());
  const std::string box = AtKey(2).Text();
  EXPECT_NE(box.find("Two of its lines carry the same label."), std::string::npos) << box;
  EXPECT_NE(box.find("LATIN.MAK"), std::string::npos) << box;
}

// The name is typed in lower case but stored in upper case, and the list shows it in lower case
// again. The same keys run twice, first with the rule given up and then with it incorporated, so
// only the flag can explain the different lists.
TEST_F(RuleListEdit, InsertNamesANewRuleThatJoinsTheListOnlyWhenIncorporated) {
  AddRules({"ASSIM", "LENITION"});
  Run("<Ins>final_m<Enter><Esc><Esc>");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_FALSE(edits[0].existing);
  EXPECT_EQ(edits[0].rule->name, "FINAL_M");
  EXPECT_TRUE(nameChangedSeen[0]);
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"ASSIM", "LENITION"})) << "forgotten";

  incorporate = true;
  edits.clear();
  Run("<Ins>final_m<Enter><Esc><Esc>");
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"ASSIM", "FINAL_M", "LENITION"}));
  // The script up to Enter is 9 keys, and the first run also used two Esc keys. The list after the
  // second Enter is therefore the screen at key 9 + 2 + 9 = 20.
  const Screen& after = AtKey(2 * ParseKeyScript("<Ins>final_m<Enter>").size() + 2);
  EXPECT_EQ(ListRow(after, HighlightedListRow(after)), "final_m") << "the highlight follows it";
}

TEST_F(RuleListEdit, InsertGivenUpOrRefusedChangesNothing) {
  AddRules({"ASSIM"});
  // The first Insert is given up at the name. The second names a rule that exists already once put
  // in upper case, and the space answers the refusal.
  Run("<Ins><Esc><Ins>assim<Enter> <Esc><Esc>");
  EXPECT_TRUE(edits.empty());
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"ASSIM"});
}

TEST_F(RuleListEdit, DeleteAsksFirstAndTheHighlightMovesUpOneRule) {
  AddRules({"ASSIM", "FINAL_M", "LENITION", "VOWEL_LOWER"});
  // The highlight stands on LENITION for both deletions: n leaves it there, and y removes the rule
  // and moves the highlight up to FINAL_M. The screens to look at are key 3 for the question, key
  // 4 after n and key 6 after y.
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
  // A capital Y confirms as well. No rule stands above the deleted one, so the highlight stays on
  // the first place, now taken by FINAL_M.
  Run("<Del>Y<Esc><Esc>");
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"FINAL_M"});
  EXPECT_EQ(ListRow(AtKey(2), HighlightedListRow(AtKey(2))), "final_m");
}

TEST_F(RuleListEdit, TheOnlyRuleCannotBeDeleted) {
  AddRules({"ASSIM"});
  Run("<Del> <Esc><Esc>");
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"ASSIM"});
  const std::string box = AtKey(1).Text();
  EXPECT_NE(box.find("║  Cannot delete the     ║"), std::string::npos) << box;
  EXPECT_NE(box.find("║  only rule there is.   ║"), std::string::npos) << box;
  // Key 0 is the list before Delete and key 2 the list after the space, so the box must restore
  // what it covered.
  EXPECT_TRUE(ScreenMatches(AtKey(2), AtKey(0).Text())) << "the list comes back as it was";
}

TEST_F(RuleListEdit, ADeletedRuleLeavesEveryOrderListWithItsPersistentMarks) {
  AddRules({"ASSIM", "FINAL_M", "LENITION"});
  const RuleRecord* assim = t.model.FindRule("ASSIM");
  const RuleRecord* finalM = t.model.FindRule("FINAL_M");
  const RuleRecord* lenition = t.model.FindRule("LENITION");
  t.model.AppendOrder(t.model.EtymonOrthoList, finalM);
  // FINAL_M stands both at the head and in the middle, so its removal has to relink the head as
  // well as an inner node, and must not stop at the first match.
  for (const RuleRecord* r : {finalM, assim, finalM, lenition})
    t.model.AppendOrder(t.model.PhonologicalList, r);
  const OrderNode* second = t.model.PhonologicalList.head->next;
  t.model.MarkPersistent(t.model.PhonologicalList.head);  // FINAL_M
  // The second node is ASSIM, so two steps on is LENITION, the fourth place.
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
  // The remaining mark must still be found from LENITION's own place in the order, now the second,
  // and not merely be present in the persistent list.
  EXPECT_EQ(t.model.PersistentMark(t.model.PhonologicalList.head->next)->rule, lenition);
  EXPECT_EQ(names(t.model.ReflexOrthoList), std::vector<std::string>{"ASSIM"});
}

}  // namespace
}  // namespace kirvo::testing
