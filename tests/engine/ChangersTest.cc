// What the THEN-lines of a rule do at one focus: each case applies its lines once, at the
// n-th segment of the word.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ui/Colours.h"

namespace kirvo::testing {
namespace {

// Applies one rule to a word and checks the letters that come out, and in some tests the marks,
// the segment feature or the caution box. FocusIs supplies the IF-line: it counts the +segment
// places from the first position to the focus, so it holds where the focus is the n-th segment.
// AtFocus joins that condition to the THEN-lines under test, and Apply returns the changed word.
// The THEN-lines run in order at one focus, each on the word as the line before it left it.
Codes FocusIs(int n) {
  return Count('+', kSegment, Pos(1), Rel(0), '=', n);
}

class ChangersTest : public EngineTest {
 protected:
  const RuleRecord* AtFocus(int n, const std::vector<Codes>& thenLines) {
    return AddRule("R" + std::to_string(++rules_), {If('A', FocusIs(n))}, thenLines);
  }
  // Counted up before use, so the rules of a test are named R1, R2 and so on, and the many cases
  // of one table do not share a name.
  int rules_ = 0;
};

// In the first case the focus is place 1 of "tpa". DELETE leaves "pa" with the p now at place 1,
// and the second line, still at offset 0, voices that p to give "ba".
TEST_F(ChangersTest, ThenLinesChangeTheWordInOrder) {
  struct Case {
    const char* what;
    const char* word;
    int focus;
    std::vector<Codes> thenLines;
    const char* result;
  };
  // At focus f of a word of length L, INSERT at a positive offset k puts the new segment at place
  // f+k, and at a negative one at f+k+1. In "pat" with focus 2, -1 gives place 2 and "peat", -2
  // gives place 1 and "epat", +2 gives place 4 and "pate". Places 1 to L+1 are accepted; with
  // focus 3, +2 would be place 5, so nothing happens. Word positions count from 1 at the front and
  // from -1 at the back, and 0 is no place.
  const std::vector<Case> cases = {
      {"a line after DELETE (*) changes the segment that moved in",
       "tpa",
       1,
       {Then(1, Delete(Rel(0))), Then(2, Const(Plus(kVoice, Rel(0))))},
       "ba"},
      {"two inserts at +1: the second stands right after the focus",
       "pa",
       1,
       {Then(1, Insert('e', Rel(1))), Then(2, Insert('i', Rel(1)))},
       "piea"},
      {"INSERT at offset 0 replaces the focus segment",
       "pat",
       2,
       {Then(1, Insert('e', Rel(0)))},
       "pet"},
      {"INSERT at -1 puts the letter before the focus",
       "pat",
       2,
       {Then(1, Insert('e', Rel(-1)))},
       "peat"},
      {"INSERT at -2 goes before the segment preceding the focus",
       "pat",
       2,
       {Then(1, Insert('e', Rel(-2)))},
       "epat"},
      {"INSERT at +2 may append", "pat", 2, {Then(1, Insert('e', Rel(2)))}, "pate"},
      {"INSERT at word position -1 appends", "pat", 1, {Then(1, Insert('e', Pos(-1)))}, "pate"},
      {"INSERT at word position -2 goes before the last",
       "pat",
       1,
       {Then(1, Insert('e', Pos(-2)))},
       "paet"},
      {"INSERT at word position 1 prepends", "pat", 3, {Then(1, Insert('e', Pos(1)))}, "epat"},
      {"INSERT at word position 0 inserts nothing",
       "pat",
       1,
       {Then(1, Insert('e', Pos(0)))},
       "pat"},
      {"INSERT beyond the end inserts nothing", "pat", 3, {Then(1, Insert('e', Rel(2)))}, "pat"},
      {"INSERT before the start inserts nothing", "pat", 1, {Then(1, Insert('e', Rel(-2)))}, "pat"},
      {"INSERT beyond either end by word position inserts nothing",
       "pat",
       1,
       {Then(1, Insert('e', Pos(5))), Then(2, Insert('e', Pos(-5)))},
       "pat"},
      {"word position -1 follows the word as it grows",
       "pat",
       1,
       {Then(1, Insert('t', Pos(-1))), Then(2, Const(Plus(kVoice, Pos(-1))))},
       "patd"},
      {"a Constant-type item outside the word changes nothing",
       "pat",
       1,
       {Then(1, Const(Plus(kVoice, Rel(-1)) + Plus(kVoice, Pos(0)) + Plus(kVoice, Rel(3))))},
       "pat"},
      {"DELETE outside the word does not shorten it",
       "pat",
       2,
       {Then(1, Delete(Rel(-2))), Then(2, Delete(Rel(2))), Then(3, Delete(Pos(0)))},
       "pat"},
      {"DELETE of the last segment", "pat", 1, {Then(1, Delete(Pos(-1)))}, "pa"},
      {"DELETE on a word emptied by an earlier line does nothing",
       "p",
       1,
       {Then(1, Delete(Rel(0))), Then(2, Delete(Rel(0))), Then(3, Delete(Pos(-1))),
        Then(4, Insert('a', Pos(1)))},
       "a"},
      {"SWAP with the next segment", "pat", 1, {Then(1, Swap(Rel(0), Rel(1)))}, "apt"},
      {"SWAP with the place after the word changes nothing",
       "pat",
       3,
       {Then(1, Swap(Rel(0), Rel(1)))},
       "pat"},
      {"Alpha-type ALL copies the features",
       "pat",
       2,
       {Then(1, Alpha(kAll, Rel(0), true, kAll, Rel(-1)))},
       "ppt"},
      {"Alpha-type \\= sets the opposite value",
       "ppa",
       2,
       {Then(1, Alpha(kVoice, Rel(0), false, kVoice, Rel(-1)))},
       "pba"},
      {"Alpha-type across features and segments",
       "pna",
       1,
       {Then(1, Alpha(kVoice, Rel(0), true, kNasal, Rel(1)))},
       "bna"},
      {"Alpha-type with a location outside the word changes nothing",
       "pna",
       1,
       {Then(1, Alpha(kVoice, Rel(0), false, kVoice, Rel(-1)))},
       "pna"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Apply(AtFocus(c.focus, c.thenLines), c.word), c.result);
  }
}

// The p at place 1 is marked before its features are copied onto the a. The word becomes "ppt",
// but the marks read "x..", so ALL does not include the mark.
TEST_F(ChangersTest, AlphaTypeAllLeavesTheMarkAlone) {
  const RuleRecord* rule = AtFocus(
      2, {Then(1, Const(Plus(kMark, Rel(-1)))), Then(2, Alpha(kAll, Rel(0), true, kAll, Rel(-1)))});
  EXPECT_EQ(Apply(rule, "pat"), "ppt");
  EXPECT_EQ(Marks(), "x..");
}

// The first line marks the t at place 3 and takes the segment feature from place 2. After the p is
// deleted, the t stands at place 2 with its mark, while the missing segment feature has stayed at
// place 2 and so now belongs to the t instead of the a.
TEST_F(ChangersTest, DeleteCarriesMarksButLeavesSegmentWithThePositions) {
  const RuleRecord* rule = AtFocus(
      1, {Then(1, Const(Plus(kMark, Rel(2)) + Minus(kSegment, Rel(1)))), Then(2, Delete(Rel(0)))});
  EXPECT_EQ(Apply(rule, "pat"), "at");
  EXPECT_EQ(Marks(), ".x");
  EXPECT_TRUE(derivation.Word().At(1).Value(kSegment));
  EXPECT_FALSE(derivation.Word().At(2).Value(kSegment));
}

TEST_F(ChangersTest, InsertedSegmentsTakeMarkAndSegmentFromTheirPlace) {
  // Inside the word the new segment keeps the values of the one that moved out of its place;
  // after the last segment, where nothing moved out, it is made as coding makes a segment,
  // whatever a deleted segment left in the buffer there.
  const RuleRecord* rule = AtFocus(
      1, {Then(1, Const(Plus(kMark, Rel(0)) + Plus(kMark, Pos(-1)) + Minus(kSegment, Pos(-1)))),
          Then(2, Delete(Pos(-1))), Then(3, Insert('o', Pos(-1))), Then(4, Insert('i', Rel(-1)))});
  // Traced: p and t are marked and t loses its segment feature; deleting t leaves "pa"; o is
  // appended with no mark and with the segment feature; i then goes in at place 1. It takes the
  // mark found there, and p carries its own to place 2, hence "xx..".
  EXPECT_EQ(Apply(rule, "pat"), "ipao");
  EXPECT_EQ(Marks(), "xx..");
  for (int p = 1; p <= 4; ++p) EXPECT_TRUE(derivation.Word().At(p).Value(kSegment)) << p;
}

// A word of 30 segments is full. Both INSERT lines are refused, even the one at offset 0 that
// would otherwise replace the focus, and each waits for one key, hence two keys and two screens.
// The third line still runs and turns the last p into b.
TEST_F(ChangersTest, InsertIntoAFullWordShowsTheCautionAndGoesOn) {
  SingletonRun();
  w.keys.Script("xy");
  const RuleRecord* rule = AddRule("LENGTHEN", {If('A', FocusIs(30))},
                                   {Then(1, Insert('e', Rel(0))), Then(2, Insert('e', Rel(1))),
                                    Then(3, Const(Plus(kVoice, Rel(0))))});
  w.console.SetAttribute(NormalAttribute(true));
  EXPECT_EQ(Apply(rule, std::string(30, 'p')), std::string(29, 'p') + "b");
  ASSERT_EQ(w.keys.ScreensAtKeys().size(), 2u);
  EXPECT_TRUE(ScreenMatches(w.keys.ScreensAtKeys()[0],
                            "           ┌──────────────────────────────────────────────────┐\n"
                            "           │  CAUTION:  Rule \"LENGTHEN\" cannot insert \"e\"     │\n"
                            "           │  because word is at maximum permissible length.  │\n"
                            "           │  Press any key to continue.                      │\n"
                            "           └──────────────────────────────────────────────────┘\n"));
  const Screen& shown = w.keys.ScreensAtKeys()[0];
  // CAUTION: fills columns 15 to 22 of the box's second line, so column 23 is the first cell after
  // it and no longer blinks.
  EXPECT_EQ(shown.At(15, 2).attr, 0x9F) << "CAUTION: blinks";
  EXPECT_EQ(shown.At(23, 2).attr, 0x1F);
  // The box goes when the key comes, and the cursor is back where it was.
  EXPECT_TRUE(ScreenMatches(w.console.screen(), ""));
  EXPECT_EQ(w.console.WhereX(), 1);
  EXPECT_EQ(w.console.WhereY(), 1);
}

TEST_F(ChangersTest, CautionNearTheBottomIsMovedUpToFit) {
  SingletonRun();
  w.keys.Script("x");
  const RuleRecord* rule =
      AddRule("LONGERNAME_X", {If('A', FocusIs(30))}, {Then(1, Insert('a', Rel(1)))});
  w.console.GotoXY(40, 24);
  Apply(rule, std::string(30, 'p'));
  const Screen& shown = w.keys.ScreensAtKeys().at(0);
  // Searching backwards from position 0 can match only at the start of the row, so this tests for
  // a prefix.
  EXPECT_EQ(shown.RowText(21).rfind("           ┌──", 0), 0u);
  // The 12 letters of the name leave one blank before the right edge, where the 8 letters of
  // LENGTHEN left five; the frame keeps its width.
  EXPECT_EQ(shown.RowText(22),
            "           │  CAUTION:  Rule \"LONGERNAME_X\" cannot insert \"a\" │                 ");
  EXPECT_EQ(shown.RowText(25).rfind("           └──", 0), 0u);
  EXPECT_EQ(w.console.WhereX(), 40);
  EXPECT_EQ(w.console.WhereY(), 24);
}

}  // namespace
}  // namespace kirvo::testing
