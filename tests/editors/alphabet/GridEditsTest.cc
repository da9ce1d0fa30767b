// The editing keys of the alphabet grid on the alphabet and the editor's state: where new,
// deleted and undeleted letters and features go, where the highlight ends, the Undelete
// buffer, and the default alphabet when the last letter or feature goes.
#include <gtest/gtest.h>

#include <string>

#include "editors/alphabet/FeatureNameEntry.h"
#include "editors/alphabet/GridEdits.h"
#include "model/AlphabetOperations.h"
#include "model/DefaultAlphabet.h"

namespace kirvo {
namespace {

class GridEditsTest : public ::testing::Test {
 protected:
  // Letters "abc"; features f1 "+-#", f2 "=+-", f3 "#=+".
  void SetUp() override {
    a.LetterString = "abc";
    a.featmax = 3;
    const char* rows[] = {"+-#", "=+-", "#=+"};
    for (int f = 1; f <= 3; ++f) {
      a.FeatureName(f) = "f" + std::to_string(f);
      a.FeatureValues[f] = rows[f - 1];
    }
  }
  void At(int row, int column) { s.at = {row, column}; }
  std::string Row(int f) const { return std::string(a.FeatureValues[f].view()); }
  std::string Names() const {
    std::string names;
    for (int f = 1; f <= a.featmax; ++f) names += std::string(a.FeatureName(f).view()) + " ";
    return names;
  }

  Alphabet a;
  AlphabetEditorState s;
};

TEST_F(GridEditsTest, ValueKeysAndTheSpaceCycle) {
  const struct {
    uint8_t before, key, after;
  } cases[] = {
      {'+', ' ', '#'}, {'#', ' ', '-'}, {'-', ' ', '='}, {'=', ' ', '+'},
      {'x', ' ', '+'},  // a character of a hand-made file starts the cycle
      {'+', '=', '='}, {'=', '#', '#'}, {'#', '-', '-'}, {'-', '+', '+'},
  };
  At(2, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.before)) + " with " +
                 std::string(1, static_cast<char>(c.key)));
    a.FeatureValues[1][0] = static_cast<char>(c.before);
    EXPECT_EQ(ChangeValue(a, s, c.key), EditOutcome::kDone);
    EXPECT_EQ(a.FeatureValues[1][0], static_cast<char>(c.after));
  }
  At(1, 2);
  EXPECT_EQ(ChangeValue(a, s, ' '), EditOutcome::kNothing);
  At(2, 1);
  EXPECT_EQ(ChangeValue(a, s, '+'), EditOutcome::kNothing);
}

TEST_F(GridEditsTest, ANewLetterFollowsTheHighlightedOneWithItsValues) {
  At(1, 3);  // b
  ASSERT_EQ(InsertLetterAfter(a, s, 'x'), EditOutcome::kDone);
  EXPECT_EQ(a.LetterString.view(), "abxc");
  EXPECT_EQ(Row(1), "+--#");
  EXPECT_EQ(Row(3), "#==+");
  EXPECT_EQ(s.at, (GridCell{1, 4}));
  a.LetterString = std::string(kMaxLetters, 'a');
  EXPECT_EQ(InsertLetterAfter(a, s, 'y'), EditOutcome::kLetterLimit);
}

// Undeleted elsewhere, a letter comes back after the highlighted one with its old values by
// feature position: after a feature is inserted above, each value lands one row higher than
// its feature.
TEST_F(GridEditsTest, AnUndeletedLetterTakesItsValuesByPosition) {
  At(1, 2);  // a: + = #
  ASSERT_EQ(DeleteLetter(a, s), EditOutcome::kDone);
  EXPECT_EQ(a.LetterString.view(), "bc");
  EXPECT_EQ(s.letterSlot.letter, 'a');
  ASSERT_TRUE(InsertFeature(a, 1, "new", "--"));
  At(1, 3);  // c
  ASSERT_EQ(UndeleteLetter(a, s), EditOutcome::kDone);
  EXPECT_EQ(a.LetterString.view(), "bca");
  EXPECT_EQ(Row(1), "--+");
  EXPECT_EQ(Row(2), "-#=");
  EXPECT_EQ(Row(3), "+-#");
  EXPECT_EQ(Row(4), "=+-");  // no value was kept for a fourth feature
  EXPECT_EQ(s.at, (GridCell{1, 4}));
  // Once more: "a" is in the alphabet now; the slot is kept for later.
  EXPECT_EQ(UndeleteLetter(a, s), EditOutcome::kLetterInUse);
  EXPECT_EQ(s.letterSlot.letter, 'a');
  EXPECT_EQ(a.LetterString.view(), "bca");
}

TEST_F(GridEditsTest, UndeletingALetterWithoutOneOrWithoutRoomDoesNothing) {
  At(1, 2);
  EXPECT_EQ(UndeleteLetter(a, s), EditOutcome::kNothing);
  s.letterSlot.letter = 'z';
  a.LetterString = std::string(kMaxLetters, 'a');
  EXPECT_EQ(UndeleteLetter(a, s), EditOutcome::kNothing);
}

TEST_F(GridEditsTest, DeletingTheLastLetterMovesTheHighlightOntoTheNewLast) {
  At(1, 4);
  ASSERT_EQ(DeleteLetter(a, s), EditOutcome::kDone);
  EXPECT_EQ(s.at, (GridCell{1, 3}));
  At(1, 2);
  ASSERT_EQ(DeleteLetter(a, s), EditOutcome::kDone);
  EXPECT_EQ(s.at, (GridCell{1, 2}));
  EXPECT_EQ(DeleteLetter(a, s), EditOutcome::kResetAlphabet);
}

TEST_F(GridEditsTest, NewFeaturesGoRightAfterTheHighlightedOne) {
  At(4, 1);  // the last feature: the new one is added at the end
  ASSERT_EQ(InsertFeatureAfter(a, s, "end"), EditOutcome::kDone);
  EXPECT_EQ(Names(), "f1 f2 f3 end ");
  EXPECT_EQ(Row(4), std::string(kMaxLetters, '-'));
  EXPECT_EQ(s.at, (GridCell{5, 1}));
  At(4, 1);  // now the second-to-last: between the last two
  ASSERT_EQ(InsertFeatureAfter(a, s, "mid"), EditOutcome::kDone);
  EXPECT_EQ(Names(), "f1 f2 f3 mid end ");
  a.featmax = kMaxFeatures;
  EXPECT_EQ(InsertFeatureAfter(a, s, "more"), EditOutcome::kFeatureLimit);
}

TEST_F(GridEditsTest, AnUndeletedFeatureTakesTheHighlightedRowOrFollowsTheLast) {
  At(3, 1);  // f2
  ASSERT_EQ(DeleteFeature(a, s), EditOutcome::kDone);
  EXPECT_EQ(Names(), "f1 f3 ");
  EXPECT_EQ(s.featureSlot.name, "f2");
  ASSERT_EQ(UndeleteFeature(a, s), EditOutcome::kDone);  // on the last feature: after it
  EXPECT_EQ(Names(), "f1 f3 f2 ");
  EXPECT_EQ(s.at, (GridCell{3, 1}));
  EXPECT_EQ(UndeleteFeature(a, s), EditOutcome::kFeatureInUse);
  At(2, 1);
  ASSERT_EQ(DeleteFeature(a, s), EditOutcome::kDone);  // f1 goes; f3 is highlighted
  ASSERT_EQ(UndeleteFeature(a, s), EditOutcome::kDone);
  EXPECT_EQ(Names(), "f1 f3 f2 ");
  EXPECT_EQ(Row(1), "+-#");
  EXPECT_EQ(s.at, (GridCell{2, 1}));
  a.featmax = kMaxFeatures;
  EXPECT_EQ(UndeleteFeature(a, s), EditOutcome::kFeatureLimit);
}

TEST_F(GridEditsTest, DeletingTheLastFeatureMovesTheHighlightUpAndTheOnlyOneResets) {
  At(4, 1);
  ASSERT_EQ(DeleteFeature(a, s), EditOutcome::kDone);
  EXPECT_EQ(s.at, (GridCell{3, 1}));
  At(2, 1);
  ASSERT_EQ(DeleteFeature(a, s), EditOutcome::kDone);
  EXPECT_EQ(DeleteFeature(a, s), EditOutcome::kResetAlphabet);
  s.letterSlot.letter = 'q';
  ResetToDefaultAlphabet(a, s, "LATIN");
  EXPECT_EQ(a.featmax, 18);
  EXPECT_EQ(a.LetterCount(), 65);
  EXPECT_EQ(s.letterSlot.letter, 0);
  EXPECT_TRUE(s.featureSlot.name.empty());
  EXPECT_EQ(s.at, (GridCell{2, 1}));
}

TEST_F(GridEditsTest, MovesCarryTheHighlightAndStopAtTheEnds) {
  At(3, 3);  // b, on a value row
  ASSERT_EQ(MoveLetter(a, s, false), EditOutcome::kDone);
  EXPECT_EQ(a.LetterString.view(), "bac");
  EXPECT_EQ(Row(1), "-+#");
  EXPECT_EQ(s.at, (GridCell{3, 2}));
  EXPECT_EQ(MoveLetter(a, s, false), EditOutcome::kNothing);
  At(1, 4);
  EXPECT_EQ(MoveLetter(a, s, true), EditOutcome::kNothing);
  At(2, 1);
  EXPECT_EQ(MoveLetter(a, s, true), EditOutcome::kNothing);  // the name column holds no letter

  At(3, 2);  // f2, on a value
  ASSERT_EQ(MoveFeature(a, s, true), EditOutcome::kDone);
  EXPECT_EQ(Names(), "f1 f3 f2 ");
  EXPECT_EQ(s.at, (GridCell{4, 2}));
  EXPECT_EQ(MoveFeature(a, s, true), EditOutcome::kNothing);
  At(2, 1);
  EXPECT_EQ(MoveFeature(a, s, false), EditOutcome::kNothing);
  At(1, 2);
  EXPECT_EQ(MoveFeature(a, s, true), EditOutcome::kNothing);  // the letter row is no feature
}

TEST_F(GridEditsTest, FeatureNamesTheRulesCouldNotUseAreRefused) {
  const struct {
    const char* name;
    FeatureNameRefusal refusal;
  } cases[] = {
      {"x", FeatureNameRefusal::kTooShort},          {"count", FeatureNameRefusal::kNotPermitted},
      {"delete", FeatureNameRefusal::kNotPermitted}, {"all", FeatureNameRefusal::kReserved},
      {"segment", FeatureNameRefusal::kReserved},    {"mark", FeatureNameRefusal::kReserved},
      {"insert", FeatureNameRefusal::kBadStart},     {"ins", FeatureNameRefusal::kBadStart},
      {"swap", FeatureNameRefusal::kBadStart},       {"f2", FeatureNameRefusal::kInUse},
      {"dele", FeatureNameRefusal::kNone},           {"in", FeatureNameRefusal::kNone},
      {"counts", FeatureNameRefusal::kNone},         {"voice", FeatureNameRefusal::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckFeatureName(a, c.name), c.refusal);
  }
}

}  // namespace
}  // namespace kirvo
