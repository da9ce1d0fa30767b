// A rule taken through the editor and incorporated unchanged derives every word as the rule
// read from the file did: storing the tables gives back lists the engine reads the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/makeup/RuleLineEditor.h"
#include "engine/Derivation.h"
#include "model/DefaultAlphabet.h"
#include "model/LineTables.h"
#include "model/TokenCodes.h"
#include "model/TokenWalker.h"
#include "platform/SpaceBarBackend.h"
#include "support/RandomModel.h"
#include "support/TestWorld.h"
#include "support/WorldAround.h"

namespace kirvo {
namespace {

std::vector<std::string> Derived(Derivation& derivation, const std::vector<std::string>& words) {
  std::vector<std::string> results;
  for (const std::string& word : words) {
    derivation.Derive(word);
    RenderedWord r;
    RenderWord(derivation.Word(), derivation.Coding(), r);
    results.push_back(r.letters.str() + "|" + r.deviation.str());
  }
  return results;
}

TEST(RuleLineIncorporation, UnchangedRulesDeriveAsBefore) {
  testing::RandomModelShape shape;
  // The tables hold a location value as a byte that must not look like a label.
  shape.extremeLocations = false;
  shape.maxIfLines = 9;
  int wordsChanged = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::TestWorld t;
    testing::Rng rng(seed);
    testing::RandomAlphabet(rng, t.alphabet, shape);
    testing::RandomModel(rng, t.alphabet, t.model, 6, shape);
    t.session.batch = t.session.pairMode = true;  // nothing shown
    std::vector<std::string> words;
    for (int i = 0; i < 60; ++i)
      words.push_back(testing::RandomWord(rng, t.alphabet, 1 + static_cast<int>(rng() % 8)));
    // The engine's cautions (a word at its longest length) are answered at once.
    SpaceBarBackend spaceBar;
    Console engineConsole(spaceBar);
    testing::WorldAround engineWorld(engineConsole, t.session, t.alphabet, t.model);
    Derivation derivation(engineWorld.world);
    const std::vector<std::string> before = Derived(derivation, words);
    for (std::size_t i = 0; i < words.size(); ++i)
      wordsChanged += before[i].substr(0, before[i].find('|')) != words[i];

    for (const RuleRecord* rule = t.model.RuleList; rule != nullptr; rule = rule->next) {
      const auto ifCodes = ListCodes(rule->ifLines), thenCodes = ListCodes(rule->thenLines);
      t.keys.Script("<PgDn><Up><Enter>y");
      MakeupEditorState editor;
      ASSERT_EQ(EditRuleLines(t.world, RuleEdit{rule, true, 3}, editor), RuleEditEnd::kIncorporated)
          << rule->name.str();
      EXPECT_EQ(ListCodes(rule->ifLines), ifCodes) << rule->name.str();
      EXPECT_EQ(ListCodes(rule->thenLines), thenCodes) << rule->name.str();
    }
    EXPECT_EQ(Derived(derivation, words), before);
  }
  // The rules did something to the words, or the comparison would prove little.
  EXPECT_GT(wordsChanged, 100);
}

// The tables stored into a rule bump the model's revision, so a derivation prepared before
// the edit runs on the edited rule at once.
TEST(RuleLineIncorporation, AnEditedRuleReachesTheNextRunAtOnce) {
  testing::TestWorld t;
  DefaultAlphabet(t.alphabet, "T");
  FillWorkingCopies(t.alphabet);
  t.session.batch = t.session.pairMode = true;
  auto list = [&](std::vector<uint8_t> codes) {
    TokenNode* l = nullptr;
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) PushToken(t.model, l, *it);
    return l;
  };
  // A: +cons(*)   1: +voice(*)
  const RuleRecord* rule = t.model.CreateRule("VOICE", list({1, 111, 121, 31, 74, 60}),
                                              list({201, 111, 121, 44, 74, 60}));
  ASSERT_TRUE(t.model.LinkRule(rule));
  t.model.AppendOrder(t.model.PhonologicalList, rule);
  Derivation derivation(t.world);
  EXPECT_EQ(Derived(derivation, {"pata"}), std::vector<std::string>{"bada|+tens/+tens"});

  LineTables tables;
  LoadLineTables(*rule, tables);
  tables.ThenTable[1][3] = code::kMinus;  // 1: -voice(*)
  StoreLineTables(t.model, rule, tables);
  EXPECT_EQ(Derived(derivation, {"bada"}), std::vector<std::string>{"pata|-tens/-tens"});
}

}  // namespace
}  // namespace kirvo
