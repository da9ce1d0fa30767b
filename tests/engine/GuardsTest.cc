// Token lists that neither the makeup reader nor the editor builds: each guard's text, whether
// it waits for a key, and what the rule does after it.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kirvo::testing {
namespace {

using code::kConstant;

// The focus itself is a segment of the word, so this holds at each one and the THEN-part under
// test runs once per focus.
const Codes kEverywhere = If('A', Const(Plus(kSegment, Rel(0))));
const Codes kMarkFocus = Then(1, Const(Plus(kMark, Rel(0))));

class GuardsTest : public EngineTest {
 protected:
  GuardsTest() { SingletonRun(); }
};

// The word "pa" has two foci, so a guard reached at both writes its text twice and, if it waits,
// takes two keys. The Alpha relation case writes only once: at focus 2 its second location is past
// the end, and the relation is not reported.
TEST_F(GuardsTest, EachGuardShowsItsTextAndGoesOn) {
  struct Case {
    const char* what;
    // These codes go into the rule as they are, without AddRule's reversal, so an IF-part of
    // several lines must be given with its last line first.
    Codes ifList;    // as stored
    Codes thenList;  // as stored
    std::vector<std::string> rows;
    std::size_t keys;   // keys the guards wait for
    // "xx" means that the IF-part held and a marking line was carried out; ".." means that the
    // IF-part failed or that no THEN-line left a mark standing.
    const char* marks;  // MARK after the rule, applied to "pa"
    const char* letters;
  };
  const std::vector<Case> cases = {
      {"IF glosstype: the walk ends there, the IF-part fails",
       Codes{1, code::kInsert, 111, 74, 60},
       kMarkFocus,
       {"TEST DISTRIBUTOR: CHECK GLOSSTYPE 115", "TEST DISTRIBUTOR: CHECK GLOSSTYPE 115"},
       2,
       "..",
       "pa"},
      {"IF glosstype after line A: line A still counts",
       kEverywhere + Codes{7, 200},
       kMarkFocus,
       {"TEST DISTRIBUTOR: CHECK GLOSSTYPE 200", "TEST DISTRIBUTOR: CHECK GLOSSTYPE 200"},
       2,
       "xx",
       "pa"},
      {"Constant feature code: the item fails, the others are evaluated",
       If('A', Const(Codes{code::kPlus, 60, code::kRelative, 60} + Plus(kSegment, Rel(5)))),
       kMarkFocus,
       {"ERROR in Constant-type line:", "Internal code = 60 for feature name ,",
        "where expected from 30-2 to 30+featmax (28-53).", "ERROR in Constant-type line:",
        "Internal code = 60 for feature name ,", "where expected from 30-2 to 30+featmax (28-53)."},
       2,
       "..",
       "pa"},
      {"Alpha relation: reported only where both locations lie in the word",
       If('A',
          Codes{code::kAlpha, code::Feature(kVoice), 74, 60, 73, code::Feature(kVoice), 74, 61}),
       kMarkFocus,
       {"vartes: a variable-type line has error for sign"},
       0,
       "..",
       "pa"},
      {"COUNT sign: the line fails",
       If('A', Codes{code::kCount, code::kCount, 29, 74, 60, 74, 60, 92, 101}),
       kMarkFocus,
       {"Testing count-type gloss:  FIRST ITEM AFTER WORD \"COUNT\" MUST BE \"+\" OR \"-\".",
        "Testing count-type gloss:  FIRST ITEM AFTER WORD \"COUNT\" MUST BE \"+\" OR \"-\"."},
       0,
       "..",
       "pa"},
      {"COUNT comparison 90: the line fails",
       If('A', Codes{code::kCount, code::kPlus, 29, 74, 60, 74, 60, code::kNoComparison, 101}),
       kMarkFocus,
       {"Count-type gloss:  CHECK COMPARISON SIGN", "Count-type gloss:  CHECK COMPARISON SIGN"},
       0,
       "..",
       "pa"},
      {"a count code missing: the next line's label is read as the count",
       If('B', Codes{code::kCount, code::kPlus, 29, 74, 60, 74, 60, 92}) +
           If('A', Branch('B', true, 'B')),
       kMarkFocus,
       {"TEST DISTRIBUTOR: CHECK GLOSSTYPE 142", "TEST DISTRIBUTOR: CHECK GLOSSTYPE 142"},
       2,
       "..",
       "pa"},
      {"Branching conjunction: the line fails",
       If('C', Const(Plus(kSegment, Rel(0)))) + If('B', Const(Plus(kSegment, Rel(0)))) +
           If('A', Codes{code::kBranching, 142, 142, 143}),
       kMarkFocus,
       {"BRANCHING LINE CONJUNCTION ERROR", "BRANCHING LINE CONJUNCTION ERROR"},
       0,
       "..",
       "pa"},
      {"search sign: the bound finds nothing",
       If('A', Codes{code::kCount, code::kPlus, 29, 75, 100, 31, 74, 60, 93, 100}),
       kMarkFocus,
       {"error, expected 121-122, got 100", "error, expected 121-122, got 100"},
       2,
       "..",
       "pa"},
      {"THEN glosstype: the lines before it are carried out",
       kEverywhere,
       kMarkFocus + Codes{202, code::kCount, 1, 2, 3},
       {"CHNGER--SO-CALLED GLOSSTYPE =113", "CHNGER--SO-CALLED GLOSSTYPE =113"},
       0,
       "xx",
       "pa"},
      {"Constant-type changer sign: the item sets minus",
       kEverywhere,
       kMarkFocus + Then(2, Codes{kConstant, 0, code::Feature(kMark), 74, 60}),
       {"1:ERROR IN CONSTANT-TYPE CHANGER:FOR SIGN, 0",
        "1:ERROR IN CONSTANT-TYPE CHANGER:FOR SIGN, 0"},
       0,
       "..",
       "pa"},
      {"Alpha-type changer relation: the line changes nothing",
       kEverywhere,
       Then(1,
            Codes{code::kAlpha, code::Feature(kVoice), 74, 60, 0, code::Feature(kVoice), 74, 60}),
       {"varcha: a variable-type line has error for sign",
        "varcha: a variable-type line has error for sign"},
       0,
       "..",
       "pa"},
      {"INSERT location type: nothing is inserted",
       kEverywhere,
       Then(1, Codes{code::kInsert, 'e', 75, code::kPlus, 31}) + kMarkFocus,
       {"INSCHA:  Error, expecting 73 or 74 for location type, got 75",
        "INSCHA:  Error, expecting 73 or 74 for location type, got 75"},
       2,
       "xx",
       "pa"},
      {"INSERT of a letter outside the alphabet",
       kEverywhere,
       Then(1, Insert('Q', Rel(1))) + kMarkFocus,
       {"Rule \"INS\" tries to INSert \"Q\",", "but it's not in the Alphabet.",
        "Rule \"INS\" tries to INSert \"Q\",", "but it's not in the Alphabet."},
       0,
       "xx",
       "pa"},
      {"a list cut short inside a line: the walk ends silently",
       kEverywhere,
       kMarkFocus + Codes{202, code::kDelete, 74},
       {},
       0,
       "xx",
       "pa"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // A fresh world for each case keeps the screen and the scripted keys of one guard from
    // reaching the next.
    TestWorld t;
    DefaultAlphabet(t.alphabet, "TEST");
    FillWorkingCopies(t.alphabet);
    t.session.batch = true;
    // The rule joins neither RuleList nor a section, since ApplyRule needs only the record. Its
    // name does matter: the INSERT guard prints it.
    const RuleRecord* rule =
        t.model.CreateRule("INS", List(t.model, c.ifList), List(t.model, c.thenList));
    // Exactly as many keys as the case expects, so that the two checks after the run can tell a
    // guard that waits too seldom or too often.
    t.keys.Script(std::string(c.keys, 'k'));
    Derivation d(t.world);
    d.CodeWord("pa");
    d.ApplyRule(*rule);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    EXPECT_EQ(t.keys.ScreensAtKeys().size(), c.keys);
    std::string screen;
    // A case without rows leaves the text empty and so expects nothing on the screen, as for the
    // list cut short.
    for (const std::string& row : c.rows) screen += row + "\n";
    EXPECT_TRUE(ScreenMatches(t.console.screen(), screen));
    std::string marks;
    // The fixture's Marks and Letters read its own derivation, so the word held by d has to be
    // read out here.
    for (int p = 1; p <= d.Word().length; ++p) marks += d.Word().At(p).Value(kMark) ? 'x' : '.';
    EXPECT_EQ(marks, c.marks);
    RenderedWord r;
    RenderWord(d.Word(), d.Coding(), r);
    EXPECT_EQ(r.letters.view(), c.letters);
  }
}

}  // namespace
}  // namespace kirvo::testing
