// Generated models written to disk and read back: the same rules in the same order with the
// same token lists, and the same four order lists.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/MakeupWriter.h"
#include "support/RandomModel.h"

namespace kirvo::testing {
namespace {

// A rule copied out by value: its name and the codes of its two token lists. Since nothing here
// points into the model, a copy taken before the model is released can still be compared with the
// reloaded one.
struct RuleCodes {
  std::string name;
  std::vector<uint8_t> ifCodes, thenCodes;
  friend bool operator==(const RuleCodes&, const RuleCodes&) = default;
};

void PrintTo(const RuleCodes& r, std::ostream* os) {
  *os << r.name << " IF " << ::testing::PrintToString(r.ifCodes) << " THEN "
      << ::testing::PrintToString(r.thenCodes);
}

// Follows the rule list by its links, so comparing two results checks the order of the rules as
// well as their contents.
std::vector<RuleCodes> Rules(const LoadedModel& m) {
  std::vector<RuleCodes> rules;
  for (const RuleRecord* r = m.RuleList; r != nullptr; r = r->next)
    rules.push_back({r->name.str(), ListCodes(r->ifLines), ListCodes(r->thenLines)});
  return rules;
}

// The lists come out in a fixed sequence, and an empty one still adds an empty entry. Without that
// entry, a name that moved from one list to its neighbour could go unnoticed.
std::vector<std::vector<std::string>> Order(const LoadedModel& m) {
  std::vector<std::vector<std::string>> lists;
  for (const OrderList* l :
       {&m.EtymonOrthoList, &m.PhonologicalList, &m.PersistentList, &m.ReflexOrthoList}) {
    lists.emplace_back();
    for (const OrderNode* n = l->head; n != nullptr; n = n->next)
      lists.back().push_back(n->rule->name.str());
  }
  return lists;
}

class RoundTrip : public ModelTest {
 protected:
  // Writes makeup and order, drops the model and loads both files again.
  void WriteAndReload() {
    // The writers return an error or nothing, so a false result means the file was saved. The
    // makeup is loaded before the order file because the order reader looks its names up among the
    // rules.
    ASSERT_FALSE(WriteMakeupFile(t.world, "R.MAK", t.notices));
    ASSERT_FALSE(SaveOrder(t.world));
    t.model.Release();
    LoadMakeup(t.world, t.notices);
    t.model.ClearOrderLists();
    LoadOrder(t.world, t.notices);
  }
};

TEST_F(RoundTrip, GeneratedModelsComeBackUnchanged) {
  // The loaders are given no file name, so the model must be called R for them to pick up the
  // R.MAK written by WriteAndReload.
  t.catalogue.ModelName = "R";
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE(seed);
    Rng rng(seed);
    RandomModelShape shape;
    // Every fourth seed allows far longer rules; 26 IF-lines use up the labels A to Z.
    if (seed % 4 == 0) {
      shape.maxIfLines = 26;
      shape.maxThenLines = 25;
    }
    RandomAlphabet(rng, t.alphabet, shape);
    // The rule count runs from 1 to 12: seed 11 gives 12 rules and seed 12 gives 1. Seeds
    // divisible by 4, the ones with long rules, get 1, 5 or 9.
    RandomModel(rng, t.alphabet, t.model, 1 + static_cast<int>(seed % 12), shape);
    // Both copies must be taken before WriteAndReload, which releases the model they are read
    // from.
    const auto rules = Rules(t.model);
    const auto order = Order(t.model);
    WriteAndReload();
    ASSERT_FALSE(t.model.MakeupLoadAborted);
    ASSERT_EQ(Rules(t.model), rules);
    ASSERT_EQ(Order(t.model), order);
    t.model.Release();
  }
}

TEST_F(RoundTrip, FeatureNamesWithEveryCharacterTheAlphabetEditorAcceptsComeBack) {
  t.catalogue.ModelName = "R";
  // Several names hold signs that mean something in a makeup line, such as the minus in "i-j", and
  // "end" spells the word that closes a rule.
  const std::vector<std::string> names = {"v_x",  "a!b", "c#d$", "e%f@g",
                                          "{h}~", "i-j", "end",  "k9"};
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    Rng rng(seed);
    RandomModelShape shape;
    // Equal limits fix the number of features at eight, one for each name.
    shape.minFeatures = shape.maxFeatures = static_cast<int>(names.size());
    RandomAlphabet(rng, t.alphabet, shape);
    // Table rows are used from 1, so names[0] goes to row 1 and names[7] to row 8.
    for (size_t f = 0; f < names.size(); ++f) t.alphabet.table[f + 1].name = names[f];
    // The names were changed directly in the table, so the working copies are filled again before
    // rules are made from them.
    FillWorkingCopies(t.alphabet);
    RandomModel(rng, t.alphabet, t.model, 6, shape);
    const auto rules = Rules(t.model);
    WriteAndReload();
    ASSERT_FALSE(t.model.MakeupLoadAborted) << seed;
    ASSERT_EQ(Rules(t.model), rules) << seed;
    t.model.Release();
  }
}

TEST_F(RoundTrip, AMakeupOfMoreThan255RulesKeepsThemAll) {
  t.catalogue.ModelName = "R";
  Rng rng(7);
  RandomAlphabet(rng, t.alphabet);
  RandomModel(rng, t.alphabet, t.model, 400);
  const auto rules = Rules(t.model);
  const auto order = Order(t.model);
  WriteAndReload();
  EXPECT_EQ(t.model.RuleCount, 400u);
  EXPECT_EQ(Rules(t.model), rules);
  EXPECT_EQ(Order(t.model), order);
  // Rule numbers must run 1 to 400 in list order. A number kept in one byte would fall back to 0
  // at the 256th rule and fail here.
  uint32_t n = 0;
  for (const RuleRecord* r = t.model.RuleList; r != nullptr; r = r->next) EXPECT_EQ(r->number, ++n);
}

}  // namespace
}  // namespace kirvo::testing
