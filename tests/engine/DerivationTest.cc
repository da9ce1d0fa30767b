// Rules one after the other: the scan of one rule, the three sections, persistent rules,
// change detection, the trace and the affected flags.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kirvo::testing {
namespace {

// Counts the segments from position 1 up to the focus, so it holds just when the focus is segment
// n.
Codes FocusIs(int n) {
  return Count('+', kSegment, Pos(1), Rel(0), '=', n);
}

class DerivationTest : public EngineTest {
 protected:
  DerivationTest() { SingletonRun(); }

  // Each application of the rule appends the letter.
  const RuleRecord* Appends(std::string_view name, uint8_t letter) {
    // The scan reaches segment 1 once, as its last focus, and an insertion at the word's end does
    // not move that segment. One turn therefore adds one letter: "p" with 'a' gives "pa".
    return AddRule(name, {If('A', FocusIs(1))}, {Then(1, Insert(letter, Pos(-1)))});
  }
  // The step lines written, as "label|letters".
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const std::string& line : sink.lines) {
      if (line.rfind("   ", 0) != 0 || line.find("=>  ") == std::string::npos) continue;
      // The label field is 23 columns wide and keeps its two-character prefix: two blanks for a
      // phonological rule, P- for a persistent pass, O- for an orthographic rule.
      std::string label = line.substr(3, 23);
      label.erase(label.find_last_not_of(' ') + 1);
      label.pop_back();  // the colon
      const std::size_t letters = line.find("=>  ") + 4;
      // The letters end at the first double blank. Without one, find returns npos and substr runs
      // to the end of the line.
      steps.push_back(label + "|" + line.substr(letters, line.find("  ", letters) - letters));
    }
    return steps;
  }
};

TEST_F(DerivationTest, ScanGoesOnceFromTheLastSegmentToTheFirst) {
  struct Case {
    const char* what;
    std::vector<Codes> ifLines, thenLines;
    const char* word;
    const char* result;
  };
  // The words pass through these forms: pata, paa, pa, a in the first case, where the last vowel
  // is the focus again after each deletion; pta, pat, apt in the third; patka, pata, paa, aa in
  // the fourth. In the second, a scan that stopped at the new e would insert another one.
  const std::vector<Case> cases = {
      {"deleting before the focus brings the former focus segment round again",
       {If('A', Const(Plus(kSyllabic, Rel(0))))},
       {Then(1, Delete(Rel(-1)))},
       "pata",
       "a"},
      {"a segment inserted before the focus is passed over",
       {If('A', Const(Plus(kSyllabic, Rel(0))))},
       {Then(1, Insert('e', Rel(-1)))},
       "pa",
       "pea"},
      {"a later focus sees what earlier steps did, and the scan is not repeated",
       {If('A', Const(Minus(kSyllabic, Rel(0)) + Plus(kSyllabic, Rel(1))))},
       {Then(1, Swap(Rel(0), Rel(1)))},
       "pta",
       "apt"},
      {"a deletion at the focus leaves the next focus on the next segment left",
       {If('A', Const(Minus(kSyllabic, Rel(0))))},
       {Then(1, Delete(Rel(0)))},
       "patka",
       "aa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rule's name comes from its index, which works because c refers to the element inside the
    // vector; a copy would have an unrelated address.
    EXPECT_EQ(
        Apply(AddRule("R" + std::to_string(&c - cases.data()), c.ifLines, c.thenLines), c.word),
        c.result);
  }
}

TEST_F(DerivationTest, PersistentRulesComeIntoForceAtTheirPlaceExceptTheFirst) {
  const RuleRecord* a = Appends("A_ADD", 'a');
  const RuleRecord* p1 = Appends("P1_ADD", 'e');
  const RuleRecord* b = Appends("B_ADD", 'i');
  const RuleRecord* p2 = Appends("P2_ADD", 'o');
  // P1 is in force from the first row, though it stands second, while P2 joins the pass only once
  // its own row has run. So the pass after B_ADD adds just e, and the one after P2_ADD adds e and
  // then o.
  Phonological(a);
  Phonological(p1, true);
  Phonological(b);
  Phonological(p2, true);

  struct Case {
    bool showPersistent;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      // Each phonological line shows the word as the persistent pass after it left it.
      {false, {"  A_ADD|pae", "  P1_ADD|paeee", "  B_ADD|paeeeie", "  P2_ADD|paeeeieoeo"}},
      // The phonological line shows the rule's own result; each persistent change follows.
      {true,
       {"  A_ADD|pa", "P-P1_ADD|pae", "  P1_ADD|paee", "P-P1_ADD|paeee", "  B_ADD|paeeei",
        "P-P1_ADD|paeeeie", "  P2_ADD|paeeeieo", "P-P1_ADD|paeeeieoe", "P-P2_ADD|paeeeieoeo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showPersistent);
    sink = {};
    w.session.showPersistent = c.showPersistent;
    derivation.Derive("p", 7);
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_EQ(Letters(), "paeeeieoeo");
    // Changes made in persistent passes are not traced.
    const std::vector<std::pair<int, uint32_t>> trace = {
        {7, a->number}, {7, p1->number}, {7, b->number}, {7, p2->number}};
    EXPECT_EQ(sink.trace, trace);
  }
}

// The frontier looks for the rule of the mark after it in every row from the second on, so an
// earlier, unmarked listing of a later persistent rule brings it into force there already.
TEST_F(DerivationTest, APersistentRuleListedTwiceComesIntoForceAtItsFirstListing) {
  const RuleRecord* a = Appends("A_ADD", 'a');
  const RuleRecord* p1 = Appends("P1_ADD", 'e');
  const RuleRecord* p2 = Appends("P2_ADD", 'o');
  Phonological(a);
  // This unmarked row already lets P2 act: after paeo the pass adds e and then o, two rows before
  // the marked listing.
  Phonological(p2);
  Phonological(p1, true);
  Phonological(p2, true);
  w.session.showPersistent = true;
  derivation.Derive("p", 1);
  const std::vector<std::string> steps = Steps();
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 5),
            (std::vector<std::string>{"  A_ADD|pa", "P-P1_ADD|pae", "  P2_ADD|paeo",
                                      "P-P1_ADD|paeoe", "P-P2_ADD|paeoeo"}));
}

TEST_F(DerivationTest, OrthographicRulesAreShownOnlyOnRequestAndNeverTraced) {
  const RuleRecord* ortho = AddRule("VOICE", {If('A', Const(Minus(kSyllabic, Rel(0))))},
                                    {Then(1, Const(Plus(kVoice, Rel(0))))});
  Orthographic(ortho);
  for (bool show : {false, true}) {
    sink = {};
    w.session.showOrthographic = show;
    derivation.Derive("pat");
    EXPECT_EQ(Steps(), show ? std::vector<std::string>{"O-VOICE|bad"} : std::vector<std::string>{});
    // The rule changes the word in both runs; the flag decides only whether its line is written.
    EXPECT_EQ(Letters(), "bad");
  }
  EXPECT_TRUE(sink.trace.empty());
  EXPECT_FALSE(ortho->affected);
}

TEST_F(DerivationTest, OnlyChangesOfFeaturesCount) {
  // Voice is set and taken back within one turn, so the word ends the turn as it began and no
  // change is reported.
  const RuleRecord* undo =
      AddRule("UNDO", {If('A', Const(Minus(kVoice, Rel(0))))},
              {Then(1, Const(Plus(kVoice, Rel(0)))), Then(2, Const(Minus(kVoice, Rel(0))))});
  const RuleRecord* same = AddRule("SAME", {If('A', Const(Minus(kSyllabic, Rel(0))))},
                                   {Then(1, Const(Plus(kCons, Rel(0))))});
  const RuleRecord* mark =
      AddRule("MARK", {If('A', Const(Minus(kSyllabic, Rel(0))))},
              {Then(1, Const(Plus(kMark, Rel(0)) + Minus(kSegment, Rel(0)) + Plus(kAll, Rel(0))))});
  // What MARK did is not reported as a change, yet it lasts into the next rule: USEMARK finds p
  // and t marked and voices them, giving bad.
  const RuleRecord* marked = AddRule("USEMARK", {If('A', Const(Plus(kMark, Rel(0))))},
                                     {Then(1, Const(Plus(kVoice, Rel(0))))});
  for (const RuleRecord* r : {undo, same, mark, marked}) Phonological(r);
  derivation.Derive("pat", 1);
  EXPECT_EQ(Steps(), std::vector<std::string>{"  USEMARK|bad"});
  EXPECT_EQ(sink.trace, (std::vector<std::pair<int, uint32_t>>{{1, marked->number}}));
  EXPECT_FALSE(undo->affected);
  EXPECT_FALSE(same->affected);
  EXPECT_FALSE(mark->affected);
  EXPECT_TRUE(marked->affected);
}

TEST_F(DerivationTest, AnEmptyWordShowsOnlyItsFirstLine) {
  // This rule would lengthen any word that has a segment, but an empty word offers the scan no
  // focus, so no step line follows.
  Phonological(Appends("ADD", 'a'));
  derivation.Derive("");
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"ETYMON -->                    ", ""}));
}

TEST_F(DerivationTest, PairRunShowsNothingButTraces) {
  PairRun();
  const RuleRecord* add = Appends("ADD", 'a');
  Phonological(add);
  derivation.Derive("p", 3);
  EXPECT_TRUE(sink.lines.empty());
  EXPECT_EQ(sink.trace, (std::vector<std::pair<int, uint32_t>>{{3, add->number}}));
  EXPECT_EQ(Letters(), "pa");
}

TEST_F(DerivationTest, RuleStandingTwiceIsTracedInBothTurns) {
  const RuleRecord* add = Appends("ADD", 'a');
  Phonological(add);
  Phonological(add);
  derivation.Derive("p", 2);
  // Each pair holds the word number and the rule number, here word 2 and rule 1, the first one
  // added. Both turns change the word, p to pa to paa, so each leaves an entry.
  EXPECT_EQ(sink.trace, (std::vector<std::pair<int, uint32_t>>{{2, 1}, {2, 1}}));
}

TEST_F(DerivationTest, ChangedRulesAndAlphabetAreSeenAtTheNextWord) {
  const RuleRecord* rule = AddRule("VOICE", {If('A', Const(Minus(kSyllabic, Rel(0))))},
                                   {Then(1, Const(Plus(kVoice, Rel(0))))});
  Phonological(rule);
  derivation.Derive("pat");
  EXPECT_EQ(Letters(), "bad");

  // The rule has already run once, so nothing kept from that run may outlive the new lines: p and
  // t are now deleted and a stays.
  w.model.ReplaceLines(rule, rule->ifLines, List(w.model, Then(1, Delete(Rel(0)))));
  derivation.Derive("pat");
  EXPECT_EQ(Letters(), "a");

  // The alphabet editor changes the tables in place and bumps the alphabet's revision.
  w.alphabet.FeatureValues[kSyllabic][0] = '=';  // 'a' is no longer syllabic
  w.alphabet.FeatureValues[kCons][0] = '+';
  ++w.alphabet.revision;
  // All three segments now meet the delete rule's condition, so the word that kept its a before
  // ends empty.
  derivation.Derive("pat");
  EXPECT_EQ(Letters(), "");
}

}  // namespace
}  // namespace kirvo::testing
