// The derivation lines as the screen and the singleton result file show them.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ui/Colours.h"

namespace kirvo::testing {
namespace {

// Holds at the nth segment alone: it counts the plus-segment positions from the first through the
// focus and asks for exactly n. With n = 1 a rule fires once per word, however long the word has
// grown, so each such rule adds exactly one letter.
Codes FocusIs(int n) {
  return Count('+', kSegment, Pos(1), Rel(0), '=', n);
}

class ShowStepTest : public EngineTest {
 protected:
  // Turns voice off in each syllabic segment. In "pata" that hits both vowels and neither
  // consonant, and they are still shown as "a" with "-voic" as the difference.
  void Devoicing() {
    Phonological(AddRule("DEVOICE_A", {If('A', Const(Plus(kSyllabic, Rel(0))))},
                         {Then(1, Const(Minus(kVoice, Rel(0))))}));
  }
  void Appending(int rules) {
    for (int i = 1; i <= rules; ++i) {
      Phonological(AddRule("R" + std::to_string(100 + i), {If('A', FocusIs(1))},
                           {Then(1, Insert('a', Pos(-1)))}));
    }
  }
};

// Column 30 holds p, 31 a, 32 t and 33 a; two blanks follow, so the deviation text starts at
// column 36. On the screen a deviating letter is told apart by its attribute alone, which is why
// the attributes are checked cell by cell, once for colour and once for monochrome. The cursor
// ends on row 3, below the two lines.
TEST_F(ShowStepTest, ScreenLinesPutTheLettersInColumn30AndHighlightMarkedOnes) {
  Devoicing();
  for (bool colour : {true, false}) {
    SCOPED_TRACE(colour);
    w.session.ColourDisplay = colour;
    w.console.SetAttribute(NormalAttribute(colour));
    w.console.ClearWindow();
    derivation.Derive("pata");
    EXPECT_TRUE(ScreenMatches(w.console.screen(),
                              "ETYMON -->                   pata\n"
                              "  DEVOICE_A:             =>  pata  -voic/-voic\n"));
    const Screen& s = w.console.screen();
    const uint8_t normal = colour ? 0x1F : 0x07, marked = colour ? 0x1B : 0x70;
    EXPECT_EQ(s.At(30, 2).attr, normal);
    EXPECT_EQ(s.At(31, 2).attr, marked);
    EXPECT_EQ(s.At(32, 2).attr, normal);
    EXPECT_EQ(s.At(33, 2).attr, marked);
    EXPECT_EQ(s.At(36, 2).attr, normal);
    EXPECT_EQ(w.console.WhereY(), 3);
  }
}

// The rule's condition holds of every segment, so each p adds one "+long" group. Five groups with
// four slashes make 29 characters and fit; six make 35, so the screen keeps the first 26 and adds
// "...", again 29. The result file gets all 35.
TEST_F(ShowStepTest, LongDeviationTextIsCutOnTheScreenOnly) {
  Phonological(AddRule("LENGTHEN", {If('A', Const(Plus(kSegment, Rel(0))))},
                       {Then(1, Const(Plus(kLong, Rel(0))))}));
  struct Case {
    const char* word;
    const char* screen;  // row 2 from column 30
    const char* file;    // the step line from column 31
  };
  const std::vector<Case> cases = {
      {"ppppp", "ppppp  +long/+long/+long/+long/+long", "ppppp  +long/+long/+long/+long/+long"},
      {"pppppp", "pppppp  +long/+long/+long/+long/+l...",
       "pppppp  +long/+long/+long/+long/+long/+long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The pass before ended with a result-file run, so the next word has to be switched back to
    // the screen.
    w.session.batch = false;
    w.console.ClearWindow();
    derivation.Derive(c.word);
    std::string row = w.Row(2).substr(29);
    // A screen row is padded with blanks to its full width. A wholly blank row becomes empty here,
    // because npos + 1 is 0.
    row.erase(row.find_last_not_of(' ') + 1);
    EXPECT_EQ(row, c.screen);

    SingletonRun();
    sink = {};
    derivation.Derive(c.word);
    ASSERT_GE(sink.lines.size(), 2u);
    EXPECT_EQ(sink.lines[1].substr(30), c.file);
  }
}

// The etymon line and 24 steps fill the 25 rows without a wait. From then on each further step
// costs one key: 25 steps need 1 and 27 need 3.
TEST_F(ShowStepTest, AFullPageWaitsForAKeyBeforeEachFurtherLine) {
  struct Case {
    int steps;
    std::size_t keys;
  };
  for (const Case c : {Case{24, 0}, Case{25, 1}, Case{27, 3}}) {
    SCOPED_TRACE(c.steps);
    // A fresh world for each case keeps rules, screen and key record of the previous case out of
    // this one.
    TestWorld t;
    DefaultAlphabet(t.alphabet, "TEST");
    FillWorkingCopies(t.alphabet);
    for (int i = 1; i <= c.steps; ++i) {
      const RuleRecord* rule =
          t.model.CreateRule("R" + std::to_string(100 + i), List(t.model, If('A', FocusIs(1))),
                             List(t.model, Then(1, Insert('a', Pos(-1)))));
      t.model.InsertRuleSorted(rule);
      t.model.AppendOrder(t.model.PhonologicalList, rule);
    }
    t.model.NumberRules();
    t.keys.Script(std::string(c.keys, ' '));
    Derivation d(t.world);
    d.Derive("p");
    // No key left over and exactly as many screens recorded as keys scripted: together they rule
    // out both a missing and an additional wait.
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    ASSERT_EQ(t.keys.ScreensAtKeys().size(), c.keys);
    if (c.keys > 0) {
      // The 25th line waits with 24 step lines on the screen, the etymon scrolled away.
      const Screen& first = t.keys.ScreensAtKeys()[0];
      EXPECT_EQ(first.RowText(1).substr(0, 10), "  R101:   ");
      EXPECT_EQ(first.RowText(24).substr(0, 54),
                "  R124:" + std::string(18, ' ') + "=>  p" + std::string(24, 'a'));
      // The bottom row is still empty, which shows that the wait comes before the new line is
      // written and not after it.
      EXPECT_EQ(first.RowText(25).find_first_not_of(' '), std::string::npos);
    }
  }
}

// A letter is shown as its glyph even where its byte is one the console acts on: it can
// neither ring nor move the cursor, and it is not mistaken for the "?" of no letter.
TEST_F(ShowStepTest, LettersTheConsoleWouldActOnAreShownAsTheirGlyphs) {
  // Both control characters have the same core minus for "f", so an inserted "\a" cannot be told
  // from "\r", which stands first in the letter row. That is why all three segments after the "a"
  // appear as the same note glyph.
  w.alphabet = Alphabet{};
  w.alphabet.table[0].values = std::string_view("a\r\a", 3);
  w.alphabet.table[1].name = "f";
  w.alphabet.table[1].values = "#==";
  w.alphabet.featmax = 1;
  FillWorkingCopies(w.alphabet);
  Phonological(AddRule("ADD", {If('A', FocusIs(1))},
                       {Then(1, Insert('\r', Pos(-1))), Then(2, Insert('\a', Pos(-1)))}));
  derivation.Derive(std::string_view("a\r", 2));
  EXPECT_TRUE(ScreenMatches(w.console.screen(),
                            "ETYMON -->                   a♪\n"
                            "  ADD:                   =>  a♪♪♪\n"));
  EXPECT_EQ(w.keys.Bells(), 0);
}

// The file has no highlighting, so a line of "^" under the letters takes its place, here under
// columns 32 and 34. The etymon line gets no such line, and a blank line closes the step.
TEST_F(ShowStepTest, ResultFileLinesPutTheLettersInColumn31) {
  SingletonRun();
  Devoicing();
  derivation.Derive("pata");
  EXPECT_EQ(sink.lines, (std::vector<std::string>{
                            "ETYMON -->                    pata",
                            "     DEVOICE_A:           =>  pata  -voic/-voic",
                            "                               ^ ^",
                            "",
                        }));
}

// Five blanks, 21 letters and the colon take 27 characters, one more than the 26 before "=>" in an
// ordinary line. The label is not cut; the letters move to column 32 instead. The two blanks at
// the end stand before an empty deviation text.
TEST_F(ShowStepTest, ResultFileLabelsBeyondTheFieldGetNoBlanks) {
  SingletonRun();
  Phonological(
      AddRule("ABCDEFGHIJKLMNOPQRSTU", {If('A', FocusIs(1))}, {Then(1, Insert('a', Pos(-1)))}));
  derivation.Derive("p");
  ASSERT_EQ(sink.lines.size(), 3u);
  EXPECT_EQ(sink.lines[1], "     ABCDEFGHIJKLMNOPQRSTU:=>  pa  ");
}

}  // namespace
}  // namespace kirvo::testing
