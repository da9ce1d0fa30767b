// Random keys of the rule-line editor on random rules never give lines that the makeup file
// cannot carry: whatever the keys did, the tables store into token lists that the writer
// writes and the reader reads back to the same lists, and the Branching-type lines still
// form a tree (every IF-line but A named once, by a line above it). KIRVO_PROPERTY_RUNS sets
// how many rules are tried (a few hundred by default, so that it runs in seconds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "editors/makeup/BranchEdits.h"
#include "editors/makeup/RuleDisplay.h"
#include "editors/makeup/RuleLineKeys.h"
#include "model/LineTables.h"
#include "model/MakeupReader.h"
#include "model/MakeupWriter.h"
#include "model/TokenWalker.h"
#include "support/RandomModel.h"
#include "support/TestWorld.h"
#include "ui/AnyKey.h"

namespace kirvo {
namespace {

int Runs() {
  const char* runs = std::getenv("KIRVO_PROPERTY_RUNS");
  return runs != nullptr ? std::max(1, std::atoi(runs)) : 300;
}

// The keys the editor acts on, and a few it ignores; Enter and Esc close the dialogs the
// others open (a list box, the letter strip, the boxes that refuse).
const std::vector<std::string> kKeys = {
    "<Up>",     "<Down>",    "<Left>", "<Right>", "<Home>",  "<End>",   "<PgUp>", "<PgDn>",
    "<C-Left>", "<C-Right>", "<Ins>",  "<Del>",   "<S-Tab>", "<Space>", "<BS>",   "<Tab>",
    "<Enter>",  "<Esc>",     "a",      "c",       "i",       "d",       "s",      "b",
    "e",        "k",         "p",      "A",       "C",       "I",       "D",      "S",
    "0",        "1",         "2",      "5",       "9",       "<<",      ">",      "=",
    "+",        "-",         ",",      ".",       "y",       "n",       "x"};

TEST(RuleLineKeysProperty, RandomKeysLeaveLinesTheFileCarries) {
  testing::RandomModelShape shape;
  shape.extremeLocations = false;
  const int runs = Runs();
  int edited = 0;
  for (int run = 1; run <= runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    testing::TestWorld t;
    testing::Rng rng(static_cast<uint32_t>(run));
    testing::RandomAlphabet(rng, t.alphabet, shape);
    testing::RandomModel(rng, t.alphabet, t.model, 1, shape);
    t.catalogue.ModelName = "P";
    const RuleRecord* rule = t.model.RuleList;
    ASSERT_NE(rule, nullptr);
    if (CheckTableFit(*rule) != TableFit::kFits) continue;
    ++edited;

    std::string script;
    for (int i = 0; i < 60; ++i) script += kKeys[rng() % kKeys.size()];
    t.keys.Script(script);
    MakeupEditorState editor;
    const RuleEdit edit{rule, true, 3};
    RuleLineSession session{t.world, edit, editor};
    LoadLineTables(*rule, session.state.tables);
    try {
      while (!session.end) {
        ShowRule(t.world, session.state, rule->name.view());
        HandleRuleLineKey(session, WaitForAnyKey(t.world));
      }
    } catch (const ScriptExhausted&) {
      // A dialog was still asking: the tables are as the keys before it left them.
    }
    const LineTables& tables = session.state.tables;
    ASSERT_TRUE(BranchingHolds(tables)) << script;
    StoreLineTables(t.model, rule, tables);
    const std::vector<uint8_t> ifCodes = ListCodes(rule->ifLines);
    const std::vector<uint8_t> thenCodes = ListCodes(rule->thenLines);

    // Written and read back in a world of its own, with a key for any message either shows.
    testing::TestWorld back;
    back.alphabet = t.alphabet;
    back.catalogue.ModelName = "P";
    back.keys.Script(std::string(40, ' '));
    const std::string text = MakeupText(t.world, t.notices);
    TextSource source(text);
    ReadMakeup(back.world, source, back.notices);
    // A letter typed on an INSERT need not be in the alphabet: the reader then warns (and
    // stops after this rule), but the rule itself comes back whole.
    ASSERT_NE(back.model.RuleList, nullptr) << text;
    EXPECT_EQ(ListCodes(back.model.RuleList->ifLines), ifCodes) << script << "\n" << text;
    EXPECT_EQ(ListCodes(back.model.RuleList->thenLines), thenCodes) << script << "\n" << text;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(edited, runs / 2);
}

}  // namespace
}  // namespace kirvo
