// Where an IF-part holds: each case marks every focus at which its rule applies.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace kirvo::testing {
namespace {

// The focus is the n-th segment: the count of segments from the first up to the focus.
Codes FocusIs(int n) {
  // Both ends belong to the range, so n counts from 1: in "pata" FocusIs(1) holds on the first p
  // alone, and FocusIs(0) could hold nowhere.
  return Count('+', kSegment, Pos(1), Rel(0), '=', n);
}

class ConditionTestsTest : public EngineTest {};

// The rules only set MARK, so the word keeps its length and the marks left after the scan show at
// which foci the IF-part held.
TEST_F(ConditionTestsTest, IfPartHoldsExactlyWhereItsLinesSay) {
  struct Case {
    const char* what;
    // Given with line A first. Line A decides whether the rule applies; another line matters only
    // if a Branching-type line leads to it.
    std::vector<Codes> ifLines;
    const char* word;
    const char* applies;  // 'x' at each focus where the rule applied
  };
  // An item whose location falls outside the word fails with either sign. In the first case focus
  // 1 of "pata" has nothing before it and fails, foci 2 and 4 follow a consonant and hold, and
  // focus 3 follows a vowel and fails: ".x.x". In the search case on "atta", focus 2 finds the
  // vowels at 1 and 4 and counts 4 segments, while focus 1 finds none to its left and the line
  // fails.
  const std::vector<Case> cases = {
      {"an item outside the word fails the line",
       {If('A', Const(Minus(kSyllabic, Rel(-1))))},
       "pata",
       ".x.x"},
      {"every item must hold",
       {If('A', Const(Plus(kSyllabic, Rel(0)) + Minus(kSyllabic, Rel(-1))))},
       "paat",
       ".x.."},
      {"+segment(*+1): the focus is not word-final",
       {If('A', Const(Plus(kSegment, Rel(1))))},
       "pata",
       "xxx."},
      {"-segment never holds, not even past the end",
       {If('A', Const(Minus(kSegment, Rel(1))))},
       "pata",
       "...."},
      {"word position 0 lies outside the word",
       {If('A', Const(Plus(kSegment, Pos(0))))},
       "pata",
       "...."},
      {"word position -1 is the last segment",
       {If('A', Const(Plus(kSyllabic, Pos(-1))))},
       "pata",
       "xxxx"},
      {"a search that finds nothing is no count of zero",
       {If('A', Count('+', kSegment, Find('+', kSyllabic), Rel(0), '<', 5))},
       "pata",
       "..xx"},
      {"a rightward search that finds nothing fails too",
       {If('A', Count('+', kSegment, Rel(0), Find('+', kSyllabic), '<', 5))},
       "pata",
       "xxx."},
      {"searches run from the nearest segments beside the focus",
       {If('A', Count('+', kSegment, Find('+', kSyllabic), Find('+', kSyllabic), '=', 4))},
       "atta",
       ".xx."},
      {"FROM after TO counts nothing",
       {If('A', Count('+', kSyllabic, Rel(1), Rel(0), '=', 0))},
       "aaaa",
       "xxx."},
      {"FROM after TO is below any count",
       {If('A', Count('+', kSegment, Rel(1), Rel(0), '<', 1))},
       "pata",
       "xxx."},
      {"word-final focus",
       {If('A', Count('+', kSegment, Rel(0), Pos(-1), '=', 1))},
       "pata",
       "...x"},
      {"word-initial focus", {If('A', FocusIs(1))}, "pata", "x..."},
      {"SEGMENT counts every segment whatever the sign",
       {If('A', Count('-', kSegment, Pos(1), Pos(-1), '=', 4))},
       "pata",
       "xxxx"},
      {"counting a feature",
       {If('A', Count('+', kSyllabic, Pos(1), Rel(0), '>', 1))},
       "apaa",
       "..xx"},
      {"ALL \\= holds where any feature differs; MARK never does",
       {If('A', Alpha(kAll, Rel(0), false, kAll, Rel(1)))},
       "ppa",
       ".x."},
      {"ALL = compares whole segments",
       {If('A', Alpha(kAll, Rel(0), true, kAll, Rel(-1)))},
       "ppa",
       ".x."},
      {"Alpha-type \\= on one feature",
       {If('A', Alpha(kVoice, Rel(0), false, kVoice, Rel(1)))},
       "pab",
       "x.."},
      {"Alpha-type across features",
       {If('A', Alpha(kVoice, Rel(0), true, kNasal, Rel(1)))},
       "anpa",
       "x.x."},
      {"an ordinary feature against ALL reads ALL, which coding leaves minus",
       {If('A', Alpha(kVoice, Rel(0), true, kAll, Rel(0)))},
       "pab",
       "x.."},
      {"lines without a Branching-type line are no implicit AND",
       {If('A', Const(Plus(kSyllabic, Rel(0)))), If('B', Const(Minus(kSyllabic, Rel(0))))},
       "pata",
       ".x.x"},
      {"AND of two later lines",
       {If('A', Branch('B', true, 'C')), If('B', Const(Plus(kSyllabic, Rel(0)))),
        If('C', Const(Minus(kSyllabic, Rel(-1))))},
       "paat",
       ".x.."},
      {"OR of two later lines",
       {If('A', Branch('B', false, 'C')), If('B', Const(Plus(kSegment, Rel(5)))),
        If('C', Const(Plus(kSyllabic, Rel(0))))},
       "pata",
       ".x.x"},
      {"a line evaluated later counts false, whatever earlier foci found",
       {If('A', Branch('C', false, 'C')), If('B', Const(Plus(kSyllabic, Rel(0)))),
        If('C', Branch('B', false, 'B'))},
       "pata",
       "...."},
  };
  // No case reads MARK by name, so a mark set at one focus can't sway the next one to the left.
  // ALL leaves it out too: in "ppa" the second p is already marked when focus 1 compares the two,
  // yet they count as equal.
  const Codes markFocus = Then(1, Const(Plus(kMark, Rel(0))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The index is worked out from the address of c, so c must stay a reference into cases. It
    // gives each rule its own name in the one model the cases share.
    const RuleRecord* rule =
        AddRule("R" + std::to_string(&c - cases.data()), c.ifLines, {markFocus});
    Apply(rule, c.word);
    EXPECT_EQ(Marks(), c.applies);
  }
}

// The THEN-line would delete the focus, so a single application would show as a shorter word. An
// empty IF-part is not taken as true.
TEST_F(ConditionTestsTest, ARuleWithoutIfLinesNeverApplies) {
  const RuleRecord* rule = AddRule("EMPTYIF", {}, {Then(1, Delete(Rel(0)))});
  EXPECT_EQ(Apply(rule, "pata"), "pata");
}

}  // namespace
}  // namespace kirvo::testing
