// The operations on the working alphabet: what each does to the letters and the rows, the
// places they refuse, short values strings, and the revision that tells prepared forms to
// rebuild.
#include <gtest/gtest.h>

#include <string>

#include "model/AlphabetOperations.h"

namespace kirvo {
namespace {

// Letters "abc", features f1 "+-#", f2 "=+-".
Alphabet Small() {
  Alphabet a;
  a.LetterString = "abc";
  a.FeatureValues[0] = "abc";
  a.featmax = 2;
  a.FeatureName(1) = "f1";
  a.FeatureValues[1] = "+-#";
  a.FeatureName(2) = "f2";
  a.FeatureValues[2] = "=+-";
  return a;
}

std::string Row(const Alphabet& a, int f) {
  return std::string(a.FeatureValues[f].view());
}

TEST(AlphabetOperationsTest, LettersMoveWithTheirValuesInEveryRow) {
  Alphabet a = Small();
  LetterValues values{};
  values[1] = '#';
  values[2] = '=';
  ASSERT_TRUE(InsertLetter(a, 2, 'x', values));
  EXPECT_EQ(a.LetterString.view(), "axbc");
  EXPECT_EQ(a.FeatureValues[0].view(), "axbc");
  EXPECT_EQ(Row(a, 1), "+#-#");
  EXPECT_EQ(Row(a, 2), "==+-");
  ASSERT_TRUE(SwapLetterWithNext(a, 3));
  EXPECT_EQ(a.LetterString.view(), "axcb");
  EXPECT_EQ(Row(a, 1), "+##-");
  ASSERT_TRUE(DeleteLetter(a, 1));
  EXPECT_EQ(a.LetterString.view(), "xcb");
  EXPECT_EQ(Row(a, 2), "=-+");
  EXPECT_EQ(ValuesOfLetter(a, 2)[1], '#');
}

TEST(AlphabetOperationsTest, FeaturesMoveWithTheirNames) {
  Alphabet a = Small();
  ASSERT_TRUE(InsertFeature(a, 2, "new", "---"));
  EXPECT_EQ(a.featmax, 3);
  EXPECT_EQ(a.FeatureName(2).view(), "new");
  EXPECT_EQ(a.FeatureName(3).view(), "f2");
  EXPECT_EQ(Row(a, 3), "=+-");
  ASSERT_TRUE(SwapFeatureWithNext(a, 1));
  EXPECT_EQ(a.FeatureName(1).view(), "new");
  EXPECT_EQ(Row(a, 2), "+-#");
  EXPECT_EQ(FindFeatureName(a, "f1"), 2);
  ASSERT_TRUE(DeleteFeature(a, 1));
  EXPECT_EQ(a.featmax, 2);
  EXPECT_EQ(a.FeatureName(1).view(), "f1");
  EXPECT_EQ(a.FeatureName(3).view(), "");
  EXPECT_EQ(FindFeatureName(a, "new"), 0);
}

TEST(AlphabetOperationsTest, RefusedPlacesChangeNothing) {
  Alphabet a = Small();
  const uint64_t before = a.revision;
  EXPECT_FALSE(SetFeatureValue(a, 3, 1, '+'));  // no feature 3
  EXPECT_FALSE(SetFeatureValue(a, 1, 4, '+'));  // no letter 4
  EXPECT_FALSE(InsertLetter(a, 5, 'x', {}));
  EXPECT_FALSE(DeleteLetter(a, 0));
  EXPECT_FALSE(SwapLetterWithNext(a, 3));
  EXPECT_FALSE(InsertFeature(a, 4, "x", ""));
  EXPECT_FALSE(DeleteFeature(a, 3));
  EXPECT_FALSE(SwapFeatureWithNext(a, 2));
  EXPECT_EQ(a.revision, before);
  EXPECT_EQ(a.LetterString.view(), "abc");

  a.featmax = kMaxFeatures;
  EXPECT_FALSE(InsertFeature(a, 1, "x", ""));
  a = Small();
  a.LetterString = std::string(kMaxLetters, 'a');
  EXPECT_FALSE(InsertLetter(a, 1, 'x', {}));
}

TEST(AlphabetOperationsTest, EveryChangeBumpsTheRevision) {
  Alphabet a = Small();
  uint64_t last = a.revision;
  auto bumped = [&] {
    const bool b = a.revision > last;
    last = a.revision;
    return b;
  };
  EXPECT_TRUE(SetFeatureValue(a, 1, 1, '=') && bumped());
  EXPECT_TRUE(InsertLetter(a, 1, 'x', {}) && bumped());
  EXPECT_TRUE(SwapLetterWithNext(a, 1) && bumped());
  EXPECT_TRUE(DeleteLetter(a, 1) && bumped());
  EXPECT_TRUE(InsertFeature(a, 1, "g", "") && bumped());
  EXPECT_TRUE(SwapFeatureWithNext(a, 1) && bumped());
  EXPECT_TRUE(DeleteFeature(a, 1) && bumped());
}

// A hand-made file may give a values string shorter than the letter row: it is filled with
// "-" only as far as an operation needs, and nothing beyond it is invented.
TEST(AlphabetOperationsTest, ShortValuesStringsAreFilledWithMinusWhereNeeded) {
  Alphabet a = Small();
  a.FeatureValues[1] = "+";
  EXPECT_EQ(FeatureValue(a, 1, 3), '-');
  ASSERT_TRUE(SetFeatureValue(a, 1, 3, '#'));
  EXPECT_EQ(Row(a, 1), "+-#");
  a.FeatureValues[2] = "";
  ASSERT_TRUE(SwapLetterWithNext(a, 1));
  EXPECT_EQ(Row(a, 2), "--");
  ASSERT_TRUE(DeleteLetter(a, 3));
  EXPECT_EQ(Row(a, 2), "--");
  LetterValues v{};
  v[2] = '=';
  ASSERT_TRUE(InsertLetter(a, 3, 'z', v));
  EXPECT_EQ(Row(a, 2), "--=");
}

}  // namespace
}  // namespace kirvo
