// Which of the model's files memory no longer matches: what each operation counts, and what
// clears the count.
#include <gtest/gtest.h>

#include <functional>

#include "ModelTestSupport.h"
#include "model/AlphabetFile.h"
#include "model/AlphabetOperations.h"
#include "model/LoadModel.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

class Unsaved : public ModelTest {
 protected:
  // Rules A, B and D; the order "A P-B" and, in the reflex section, "A". Then loaded.
  void Build() {
    // Each case changes the model, so the rules and lists of the case before have to go before the
    // same start is built again.
    t.model.Release();
    for (const char* name : {"A", "B", "D"}) t.model.LinkRule(t.model.NewRule(name));
    t.model.AppendOrder(t.model.PhonologicalList, R("A"));
    t.model.AppendOrder(t.model.PhonologicalList, R("B"));
    t.model.AppendOrder(t.model.PersistentList, R("B"));
    t.model.AppendOrder(t.model.ReflexOrthoList, R("A"));
    // Has to come last: it ends the building with both counts clear, so that what a test sees
    // afterwards comes from its own change.
    t.model.MarkAsLoaded();
  }
  const RuleRecord* R(std::string_view name) const { return t.model.FindRule(name); }
  bool Makeup() const { return t.model.MakeupChanges.Any(); }
  bool Order() const { return t.model.OrderChanges.Any(); }
};

TEST_F(Unsaved, EachOperationCountsForTheFilesWhoseTextItChanges) {
  using Change = std::function<void(LoadedModel&)>;
  struct Case {
    const char* what;
    Change change;
    bool makeup, order;
  };
  // The rules differ in how the order uses them. A and B are named there, so renaming A or
  // deleting B changes the text of both files; D is in no list, so the same operations on it touch
  // the makeup alone. Changes to entries or marks leave the makeup as it was.
  const Case cases[] = {
      {"a new rule linked", [](LoadedModel& m) { m.LinkRule(m.NewRule("C")); }, true, false},
      {"a rule's lines replaced",
       [](LoadedModel& m) { m.ReplaceLines(m.FindRule("D"), nullptr, nullptr); }, true, false},
      {"a rule of the order renamed", [](LoadedModel& m) { m.RenameRule(m.FindRule("A"), "Z"); },
       true, true},
      {"a rule no order entry names renamed",
       [](LoadedModel& m) { m.RenameRule(m.FindRule("D"), "Z"); }, true, false},
      {"a rule of the order deleted", [](LoadedModel& m) { m.DeleteRule(m.FindRule("B")); }, true,
       true},
      {"a rule no order entry names deleted", [](LoadedModel& m) { m.DeleteRule(m.FindRule("D")); },
       true, false},
      {"an order entry inserted",
       [](LoadedModel& m) { m.InsertOrder(m.EtymonOrthoList, nullptr, m.FindRule("D")); }, false,
       true},
      {"an order entry removed",
       [](LoadedModel& m) { m.RemoveOrder(m.ReflexOrthoList, m.ReflexOrthoList.head); }, false,
       true},
      {"an order entry moved",
       [](LoadedModel& m) { m.MoveOrderDown(m.PhonologicalList, m.PhonologicalList.head); }, false,
       true},
      {"a mark set", [](LoadedModel& m) { m.MarkPersistent(m.PhonologicalList.head); }, false,
       true},
      {"a mark taken off", [](LoadedModel& m) { m.UnmarkPersistent(m.FindRule("B")); }, false,
       true},
      // Carried over to a new alphabet, the rules still say what the file says (a lost
      // feature is written by its name).
      {"a feature recoded and one lost",
       [](LoadedModel& m) {
         const TokenNode* feature = m.FindRule("A")->ifLines->next->next->next;
         m.RecodeFeature(feature, code::Feature(2));
         m.LoseFeature(m.FindRule("A"), "cons", feature);
       },
       false, false},
      {"the rules numbered", [](LoadedModel& m) { m.NumberRules(); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    c.change(t.model);
    EXPECT_EQ(Makeup(), c.makeup);
    EXPECT_EQ(Order(), c.order);
    // Both saves are needed, as a case may have counted for either file or for both.
    t.model.MakeupSaved();
    t.model.OrderSaved();
    EXPECT_FALSE(Makeup() || Order());
  }
}

TEST_F(Unsaved, NothingCountsWhileAModelIsLoadedNorAfterItsRulesAreReleased) {
  t.dir.Write("T.MAK", "A A: +cons(*) 1: -cons(*) END A\r\nB A: +cons(*) 1: -cons(*) END B\r\n");
  t.dir.Write("T.ORD", "a b");
  ModelEntry& e = t.catalogue.Entry(2);
  e.name = "T";
  e.hasMakeup = e.hasOrder = true;
  t.catalogue.CurrentModel = 2;
  LoadModel(t.world, t.notices);
  EXPECT_FALSE(Makeup() || Order());
  // The order file names this rule, so deleting it counts for both files.
  t.model.DeleteRule(R("A"));
  EXPECT_TRUE(Makeup() && Order());
  // The Rule Trace releases the rules: nothing is left to save.
  t.model.ReleaseRules();
  EXPECT_FALSE(Makeup() || Order());
  // The same call counts in the first case of the table above, where Build had ended with
  // MarkAsLoaded. Here the rules were released and no load followed, so there is no file for the
  // new rule to differ from.
  t.model.LinkRule(t.model.NewRule("C"));
  EXPECT_FALSE(Makeup());
}

TEST_F(Unsaved, TheAlphabetCountsEveryEditUntilItIsLoadedOrSavedUnderItsOwnName) {
  t.catalogue.ModelName = "T";
  // The fixture has already filled in the default alphabet, and that must not count, whereas
  // UseDefaultAlphabet, the last of the edits below, must.
  EXPECT_FALSE(t.alphabet.unsaved.Any());
  const std::function<void(Alphabet&)> edits[] = {
      [](Alphabet& a) { SetFeatureValue(a, 1, 1, '+'); },
      [](Alphabet& a) { InsertLetter(a, 1, '#', {}); },
      [](Alphabet& a) { DeleteFeature(a, 2); },
      [](Alphabet& a) { SwapLetterWithNext(a, 1); },
      [](Alphabet& a) { UseDefaultAlphabet(a, "T"); },
  };
  for (const auto& edit : edits) {
    // Loading first clears what the pass before left, so the flag seen after the edit can come
    // from that edit only.
    LoadAlphabet(t.world, t.notices);
    EXPECT_FALSE(t.alphabet.unsaved.Any());
    edit(t.alphabet);
    EXPECT_TRUE(t.alphabet.unsaved.Any());
  }
  // The last pass of the loop ends with an unsaved edit, and the two writes below start from it. A
  // write under another name succeeds but leaves the flag set; the write without a name goes to
  // the model's own file and clears it.
  ASSERT_FALSE(WriteAlphabetFile(t.world, "OTHER"));
  EXPECT_TRUE(t.alphabet.unsaved.Any()) << "the edits are in another model's file";
  ASSERT_FALSE(WriteAlphabetFile(t.world));
  EXPECT_FALSE(t.alphabet.unsaved.Any());
}

}  // namespace
}  // namespace kirvo::testing
