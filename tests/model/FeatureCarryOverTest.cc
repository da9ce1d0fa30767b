// Rules carried over by feature name to an alphabet whose features were moved, inserted,
// renamed or deleted, and the features they lost on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ModelTestSupport.h"
#include "model/AlphabetOperations.h"
#include "model/FeatureCarryOver.h"
#include "model/MakeupWriter.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

// Every place a feature can stand, and codes that equal feature codes where none stands: the
// letter '$' (36, "back") and the location *-25 (35, "low").
const std::string kMakeup =
    "ASSIM  \r\n"
    "A:  B and C\r\n"
    "B:  +voice(*) -nasal(+syllabic) \r\n"
    "C:  voice(*)  = nasal(*+1) \r\n"
    "1:  -voice(*) \r\n"
    "2:  SWAP (-cons) (*) \r\n"
    "END ASSIM\r\n"
    "\r\n"
    "EPENTH  \r\n"
    "A:  COUNT +voice(1)(+stress) > 2\r\n"
    "1:  INSERT  $  (*-25) \r\n"
    "2:  DELETE (-voice) \r\n"
    "END EPENTH\r\n"
    "\r\n"
    "PLAIN  \r\n"
    "A:  +cons(*) \r\n"
    "1:  -cons(*) \r\n"
    "END PLAIN\r\n";

// Numbers count from 1 in the default alphabet, and a feature's code is 30 more: low is 35, back
// 36, voice 44. The swap tests need back directly after low, and no rule in kMakeup names low,
// back or distrib.
constexpr int kCons = 1, kLow = 5, kBack = 6, kDistrib = 10, kVoice = 14, kNasal = 15;

// Rules are compared as written text, not as codes. A moved feature changes the codes, but the
// text must still name the same features.
class FeatureCarryOver : public ModelTest {
 protected:
  FeatureCarryOver() {
    ReadMakeupText(kMakeup);
    EXPECT_FALSE(t.model.MakeupLoadAborted);
    // The reference is the writer's own output, so later comparisons do not depend on its spacing
    // matching kMakeup.
    original = Written();
  }

  std::string Written() { return MakeupText(t.world, t.notices); }

  // The alphabet changed as given, and the rules carried over to it.
  bool Change(const std::function<void(Alphabet&)>& change) {
    // The names must be taken first: the change edits the alphabet in place, and the old codes can
    // be understood only through the old names.
    const FeatureNameList before = FeatureNamesOf(t.alphabet);
    change(t.alphabet);
    return CarryRulesOver(t.model, before, t.alphabet);
  }

  // Each lost feature as "RULE:name".
  std::vector<std::string> Lost() const {
    std::vector<std::string> lost;
    // One entry stands for a rule and a name, however many places the feature had in that rule.
    // The rule's name is read through the entry's pointer, so a renamed rule shows its new name.
    for (const LostFeature& l : t.model.LostFeatures)
      lost.push_back(l.rule->name.str() + ":" + l.name.str());
    return lost;
  }

  std::string original;
};

TEST_F(FeatureCarryOver, RulesMeanTheSameFeaturesAfterMovesAndInserts) {
  struct Case {
    const char* what;
    std::function<void(Alphabet&)> change;
    // Whether a code in the rules has to change. Both the result of Change and a rise in the
    // model's revision must agree with it.
    bool recodes;
  };
  const std::vector<Case> cases = {
      {"two unused features change places, whose codes a letter and a location have",
       [](Alphabet& a) { SwapFeatureWithNext(a, kLow); }, false},
      {"a feature inserted before all the others",
       [](Alphabet& a) { InsertFeature(a, 1, "new", "-"); }, true},
      {"an unused feature deleted, those below it move up",
       [](Alphabet& a) { DeleteFeature(a, kDistrib); }, true},
      {"voice moved to the top",
       [](Alphabet& a) {
         // Thirteen swaps bring voice from place 14 to 1 and push the others down by one. Voice
         // goes from 44 to 31 while cons goes from 31 to 32, so each code must be translated once
         // from its old value: replacing 44 by 31 and then 31 by 32 would merge the two features.
         for (int f = kVoice - 1; f >= 1; --f) SwapFeatureWithNext(a, f);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Alphabet saved = t.alphabet;
    const uint64_t revision = t.model.revision;
    EXPECT_EQ(Change(c.change), c.recodes);
    EXPECT_EQ(t.model.revision > revision, c.recodes);
    EXPECT_EQ(Written(), original);
    // Deleting distrib loses nothing here, because no rule uses it.
    EXPECT_TRUE(Lost().empty());
    // And back again, for the next change.
    const FeatureNameList changed = FeatureNamesOf(t.alphabet);
    // The changed names are already saved above. Taken after this assignment they would equal the
    // restored ones, and the rules would keep codes meant for the changed alphabet.
    t.alphabet = saved;
    CarryRulesOver(t.model, changed, t.alphabet);
    EXPECT_EQ(Written(), original);
  }
}

TEST_F(FeatureCarryOver, AnUnchangedAlphabetChangesNothing) {
  const uint64_t revision = t.model.revision;
  EXPECT_FALSE(Change([](Alphabet&) {}));
  EXPECT_EQ(t.model.revision, revision);
}

TEST_F(FeatureCarryOver, DeletedFeatureBecomesMarkUntilTheAlphabetHasItAgain) {
  EXPECT_TRUE(Change([](Alphabet& a) { DeleteFeature(a, kVoice); }));
  // ASSIM uses voice three times and EPENTH twice, yet each rule has one entry; the places are
  // kept as nodes inside it.
  EXPECT_EQ(Lost(), (std::vector<std::string>{"ASSIM:voice", "EPENTH:voice"}));
  EXPECT_EQ(t.model.LostFeatures[0].nodes.size(), 3u);  // +voice, voice(*), -voice(*)
  // The rules in memory hold MARK, but a save writes what they said.
  EXPECT_EQ(Written(), original);

  // Another change meanwhile leaves the MARK codes alone and keeps the entries.
  EXPECT_TRUE(Change([](Alphabet& a) { InsertFeature(a, 1, "new", "-"); }));
  // The change still returns true, because the remaining features moved: cons, for one, goes from
  // 31 to 32.
  EXPECT_EQ(Lost().size(), 2u);

  // Put back elsewhere, the feature is given back where it was lost.
  EXPECT_TRUE(Change([](Alphabet& a) { InsertFeature(a, 3, "voice", "-"); }));
  // Voice returns at place 3 instead of 14, so the remembered nodes get code 33 where they once
  // held 44.
  EXPECT_TRUE(Lost().empty());
  EXPECT_EQ(Written(), original);
}

TEST_F(FeatureCarryOver, RenamedFeatureIsLostAndFoundByItsName) {
  // The feature keeps its place and only its name changes, but matching goes by name, so this
  // counts as a loss just like a deletion.
  EXPECT_TRUE(Change([](Alphabet& a) { a.FeatureName(kNasal) = "nas"; }));
  EXPECT_EQ(Lost(), (std::vector<std::string>{"ASSIM:nasal"}));
  EXPECT_TRUE(Change([](Alphabet& a) { a.FeatureName(kNasal) = "nasal"; }));
  EXPECT_TRUE(Lost().empty());
  EXPECT_EQ(Written(), original);
}

TEST_F(FeatureCarryOver, EditingOrDeletingTheRuleOrReleasingTheModelDropsItsEntries) {
  const std::vector<std::pair<const char*, std::function<void(LoadedModel&)>>> cases = {
      {"rule deleted", [](LoadedModel& m) { m.DeleteRule(m.FindRule("ASSIM")); }},
      {"lines replaced",
       [](LoadedModel& m) {
         const RuleRecord* r = m.FindRule("ASSIM");
         // The rule gets its own lines back, so no code differs; replacing the lines is enough to
         // drop its entries.
         m.ReplaceLines(r, r->ifLines, r->thenLines);
       }},
      {"model released", [](LoadedModel& m) { m.Release(); }},
  };
  for (const auto& [what, drop] : cases) {
    SCOPED_TRACE(what);
    // The previous round deleted voice and dropped entries or rules, so model and alphabet are
    // built anew before the text is read.
    t.model.Release();
    t.alphabet = Alphabet{};
    DefaultAlphabet(t.alphabet, "T");
    FillWorkingCopies(t.alphabet);
    ReadMakeupText(kMakeup);
    Change([](Alphabet& a) { DeleteFeature(a, kVoice); });
    // Both entries must exist before the drop, or the check after it would prove nothing.
    ASSERT_EQ(Lost().size(), 2u);
    drop(t.model);
    // Only a release clears everything; the other two cases touch ASSIM alone and leave EPENTH's
    // entry. The std::string makes this compare text, where two char pointers would compare
    // addresses.
    EXPECT_EQ(Lost(), std::string(what) == "model released"
                          ? std::vector<std::string>{}
                          : std::vector<std::string>{"EPENTH:voice"});
  }
}

TEST_F(FeatureCarryOver, RenamedRuleKeepsItsEntries) {
  Change([](Alphabet& a) { DeleteFeature(a, kNasal); });
  // The entry points to the rule record, so it follows the rule to its new name.
  ASSERT_TRUE(t.model.RenameRule(Rule("ASSIM"), "ZASSIM"));
  EXPECT_EQ(Lost(), (std::vector<std::string>{"ZASSIM:nasal"}));
}

// Raw lists, to see exactly which codes are recoded when "low" (5) and "back" (6) change
// places.
TEST_F(FeatureCarryOver, OnlyFeaturePlacesAreRecoded) {
  const uint8_t low = code::Feature(kLow), back = code::Feature(kBack);
  const uint8_t lowAsValue = code::LocationValue(-25);
  // An offset is stored as 60 plus its value, so *-25 gives 35, the code of low. The location case
  // below depends on this collision.
  ASSERT_EQ(lowAsValue, low);
  struct Case {
    const char* what;
    std::vector<uint8_t> codes, carried;
  };
  const std::vector<Case> cases = {
      {"an INSERT letter", {201, 115, back, 74, 60}, {201, 115, back, 74, 60}},
      {"location values, the search location's feature recoded",
       {201, 117, 74, lowAsValue, 73, lowAsValue, 2, 111, 121, back, 75, 121, low},
       {201, 117, 74, lowAsValue, 73, lowAsValue, 2, 111, 121, low, 75, 121, back}},
      {"Alpha and Count features",
       {1, 112, low, 74, 60, 71, back, 74, 61, 2, 113, 121, low, 73, 61, 74, 60, 92, 102},
       {1, 112, back, 74, 60, 71, low, 74, 61, 2, 113, 121, back, 73, 61, 74, 60, 92, 102}},
      {"ALL, SEGMENT, MARK and codes beyond the features",
       {1, 111, 121, code::kAll, 74, 60, 121, code::kSegment, 74, 60, 122, code::kMark, 74, 60, 121,
        code::Feature(22), 74, 60},
       {1, 111, 121, code::kAll, 74, 60, 121, code::kSegment, 74, 60, 122, code::kMark, 74, 60, 121,
        code::Feature(22), 74, 60}},
      {"a list cut short after a feature", {201, 111, 121, low}, {201, 111, 121, back}},
      {"a list cut short in a search location", {201, 116, 75, 121}, {201, 116, 75, 121}},
      {"an unknown glosstype ends the walk",
       {201, 99, low, 202, 111, 121, low},
       {201, 99, low, 202, 111, 121, low}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.model.Release();
    const RuleRecord* r = t.model.CreateRule("R", nullptr, List(c.codes));
    t.model.InsertRuleSorted(r);
    Change([](Alphabet& a) { SwapFeatureWithNext(a, kLow); });
    EXPECT_EQ(ListCodes(r->thenLines), c.carried);
    // The swap is its own inverse, so the next case starts from the default order again.
    Change([](Alphabet& a) { SwapFeatureWithNext(a, kLow); });
  }
}

TEST_F(FeatureCarryOver, ListSharedByTwoRulesIsRecodedOnce) {
  t.model.Release();
  const TokenNode* shared = List({201, 111, 121, code::Feature(kCons), 74, 60});
  t.model.InsertRuleSorted(t.model.CreateRule("A", nullptr, shared));
  t.model.InsertRuleSorted(t.model.CreateRule("B", nullptr, shared));
  Change([](Alphabet& a) { InsertFeature(a, 1, "new", "-"); });
  // Cons goes from 31 to 32 once. A second pass for rule B would take 32 for the old code of
  // feature 2 and make it 33.
  EXPECT_EQ(ListCodes(shared),
            (std::vector<uint8_t>{201, 111, 121, code::Feature(kCons + 1), 74, 60}));
}

}  // namespace
}  // namespace kirvo::testing
