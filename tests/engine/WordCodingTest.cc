/*
 * Codes words into segments of feature bits and renders such segments back as letters, marks and
 * deviation text. An alphabet passes through FillWorkingCopies and then AlphabetCoding::Prepare
 * before EncodeWord or RenderWord can use it. Between coding and rendering a test may change
 * single bits, which yields segments that no letter spells exactly. One fixture holds the default
 * alphabet; the other tests build alphabets of two or three letters whose results can be worked
 * out by hand. The last test covers when prepared rules must be prepared again.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/WordCoding.h"
#include "model/DefaultAlphabet.h"
#include "platform/Cp437.h"

namespace kirvo::testing {
namespace {

using namespace kirvo::literals;

// Letters and marks run in parallel, one character per segment, with "^" under a segment that
// differs from the letter shown. The deviation text has no such alignment: it lists the
// differences of the marked segments only.
struct Rendered {
  std::string letters, marks, deviation;
};

// Copies the three parts out of the RenderedWord into strings of their own, so that they can be
// compared and printed after it is gone.
Rendered Render(const SegmentWord& word, const AlphabetCoding& coding) {
  RenderedWord r;
  RenderWord(word, coding, r);
  return {r.letters.str(), r.marks.str(), r.deviation.str()};
}

// Row 0 of the table holds the letters, so rows[0] becomes feature 1. Character n of a values
// string belongs to letter n: "#" and "=" are core plus and core minus, "+" and "-" ordinary plus
// and minus. The working copies are filled last, from the finished table.
Alphabet Make(std::string_view letters, std::vector<std::pair<std::string, std::string>> rows) {
  Alphabet a;
  a.table[0].values = letters;
  for (std::size_t f = 0; f < rows.size(); ++f) {
    a.table[f + 1].name = rows[f].first;
    a.table[f + 1].values = rows[f].second;
  }
  a.featmax = static_cast<int>(rows.size());
  FillWorkingCopies(a);
  return a;
}

class DefaultAlphabetCoding : public ::testing::Test {
 protected:
  DefaultAlphabetCoding() {
    DefaultAlphabet(alphabet, "TEST");
    FillWorkingCopies(alphabet);
    coding.Prepare(alphabet);
  }
  Alphabet alphabet;
  AlphabetCoding coding;
};

// The w satisfies the core values that a coded ÿ has to meet and is found first, so ÿ comes back
// as w with "-back" as the remaining difference. The other 64 letters find themselves.
TEST_F(DefaultAlphabetCoding, EveryLetterComesBackAsItselfExceptYDiaeresis) {
  const std::string_view letters = alphabet.LetterString.view();
  ASSERT_EQ(letters.size(), 65u);
  for (char letter : letters) {
    const Rendered r = Render(EncodeWord(std::string(1, letter), coding, nullptr), coding);
    if (letter == "ÿ"_cp[0]) {
      EXPECT_EQ(r.letters, "w");
      EXPECT_EQ(r.marks, "^");
      EXPECT_EQ(r.deviation, "-back");
    } else {
      EXPECT_EQ(r.letters, std::string(1, letter)) << Cp437ToUtf8(std::string(1, letter));
      EXPECT_EQ(r.marks, " ");
      EXPECT_EQ(r.deviation, "");
    }
  }
}

// Segments 1 and 3 have nothing to report and leave no empty group, so there is one slash and not
// three. Feature names are cut to four letters.
TEST_F(DefaultAlphabetCoding, DeviationGroupsAreJoinedBySingleSlashes) {
  SegmentWord word = EncodeWord("aaab", coding, nullptr);
  word.Set(2, kVoice, false);  // 'a' has an ordinary plus voice
  word.Set(4, kNasal, true);   // 'b' has an ordinary minus nasal
  const Rendered r = Render(word, coding);
  EXPECT_EQ(r.letters, "aaab");
  EXPECT_EQ(r.marks, " ^ ^");
  EXPECT_EQ(r.deviation, "-voic/+nasa");
}

// These three have bits like the features but play no part in choosing a letter or describing it.
// Even with all of them changed in every segment, the word renders as it was coded.
TEST_F(DefaultAlphabetCoding, MarkSegmentAndAllNeverShow) {
  SegmentWord word = EncodeWord("pat", coding, nullptr);
  for (int p = 1; p <= word.length; ++p) {
    word.Set(p, kMark, true);
    word.Set(p, kSegment, false);
    word.Set(p, kAll, true);
  }
  const Rendered r = Render(word, coding);
  EXPECT_EQ(r.letters, "pat");
  EXPECT_EQ(r.marks, "   ");
  EXPECT_EQ(r.deviation, "");
}

TEST_F(DefaultAlphabetCoding, EmptyTextGivesAnEmptyWord) {
  const SegmentWord word = EncodeWord("", coding, nullptr);
  EXPECT_EQ(word.length, 0);
  const Rendered r = Render(word, coding);
  EXPECT_EQ(r.letters + r.marks + r.deviation, "");
}

// The excess letters get no segments, and the word stops at its fixed capacity.
TEST_F(DefaultAlphabetCoding, TextBeyondThirtyLettersIsNotCoded) {
  const SegmentWord word = EncodeWord(std::string(40, 'a'), coding, nullptr);
  EXPECT_EQ(word.length, MaxWordLength);
}

// The unknown letter still takes up a segment, so the b after it stays at position 3. Its segment
// bit is set and all its features are off.
TEST(WordCoding, CharacterOutsideTheAlphabetWarnsAndCodesNoFeatures) {
  TestWorld w;
  Alphabet a = Make("ab", {{"voice", "#="}});
  AlphabetCoding coding;
  coding.Prepare(a);
  EngineMessages messages(w.world);
  const SegmentWord word = EncodeWord("azb", coding, &messages);
  EXPECT_EQ(w.Row(1).substr(0, 52), "WARNING:  CHARACTER \"z\" IN WORD BUT NOT IN ALPHABET.");
  EXPECT_EQ(w.console.WhereY(), 1);  // no line break
  EXPECT_EQ(word.length, 3);
  EXPECT_EQ(word.At(2).bits, kSegmentBit);
}

TEST(WordCoding, EveryCharacterOutsideTheAlphabetWarnsInTheWordsOrder) {
  TestWorld w;
  Alphabet a = Make("ab", {{"voice", "#="}});
  AlphabetCoding coding;
  coding.Prepare(a);
  EngineMessages messages(w.world);
  const SegmentWord word = EncodeWord("zayzb", coding, &messages);
  const std::string screen = w.ScreenText();
  const std::size_t z = screen.find("CHARACTER \"z\"");
  const std::size_t y = screen.find("CHARACTER \"y\"");
  ASSERT_NE(z, std::string::npos);
  ASSERT_NE(y, std::string::npos);
  EXPECT_LT(z, y);
  // Searching on from the "y" finds the second "z", so a repeated character warns again at each
  // place it occurs.
  EXPECT_NE(screen.find("CHARACTER \"z\"", y), std::string::npos);
  for (int p : {1, 3, 4}) EXPECT_EQ(word.At(p).bits, kSegmentBit) << p;
  // The known letter between the unknown ones is coded as usual: "a" has a core plus for feature
  // 1.
  EXPECT_EQ(word.At(2).bits, kSegmentBit | FeatureBit(1));
}

// Identification scans the letter row in order and looks only at Core Values.
TEST(WordCoding, FirstLetterWhoseCoreValuesFitIsShown) {
  struct Case {
    const char* what;
    std::string letters;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string text;
    int feature;  // changed in segment 1 after coding (0: nothing)
    bool value;
    Rendered want;
  };
  // In the "?" case the segment is plus for both features: "a" demands minus lo and "b" minus hi,
  // so neither fits, and against "b" the difference is "+hi". In the "axb" case "b" is minus for
  // both; "a" fails on hi, but "x" demands nothing and takes it, leaving "-lo" against its
  // ordinary plus. In "aba" the first "a" is plus hi; coding by the third place would give minus
  // hi and show "b".
  const std::vector<Case> cases = {
      {"ordinary value off: same letter, described",
       "ab",
       {{"hi", "#="}, {"lo", "+-"}},
       "a",
       2,
       false,
       {"a", "^", "-lo"}},
      {"core value broken: first later letter that fits",
       "ab",
       {{"hi", "#="}, {"lo", "+-"}},
       "a",
       1,
       false,
       {"b", "^", "+lo"}},
      {"no letter fits: '?', described against the last letter",
       "ab",
       {{"hi", "#="}, {"lo", "=#"}},
       "a",
       2,
       true,
       {"?", "^", "+hi"}},
      {"a letter without Core Values catches what reaches it",
       "axb",
       {{"hi", "#-="}, {"lo", "++="}},
       "b",
       0,
       false,
       {"x", "^", "-lo"}},
      {"duplicate letter: its first place codes and identifies",
       "aba",
       {{"hi", "#=="}, {"lo", "---"}},
       "a",
       0,
       false,
       {"a", " ", ""}},
      {"feature names shorter than four letters are used whole",
       "ab",
       {{"h", "#="}, {"LONGNAME", "+-"}},
       "a",
       2,
       false,
       {"a", "^", "-long"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Alphabet a = Make(c.letters, c.rows);
    AlphabetCoding coding;
    coding.Prepare(a);
    SegmentWord word = EncodeWord(c.text, coding, nullptr);
    // The change comes after coding, so the segment starts as a proper letter and departs from it
    // in one feature.
    if (c.feature != 0) word.Set(1, c.feature, c.value);
    const Rendered r = Render(word, coding);
    EXPECT_EQ(r.letters, c.want.letters);
    EXPECT_EQ(r.marks, c.want.marks);
    EXPECT_EQ(r.deviation, c.want.deviation);
  }
}

// With its value cut off, "c" is coded without hi, and "a", the first letter with a core minus
// there, is shown. Had the old "#" still been read, "c" would have come back as itself.
TEST(WordCoding, LettersPastTheEndOfAValuesStringHaveNoValues) {
  Alphabet a = Make("abc", {{"hi", "==#"}});
  a.FeatureValues[1] = "==";  // what the longer string left behind must not be read
  AlphabetCoding coding;
  coding.Prepare(a);
  const Rendered r = Render(EncodeWord("c", coding, nullptr), coding);
  EXPECT_EQ(r.letters, "a");
  EXPECT_EQ(r.deviation, "");
}

TEST(WordCoding, PreparedRulesFollowTheRevisionsOfModelAndAlphabet) {
  Alphabet a = Make("ab", {{"voice", "#="}});
  LoadedModel model;
  PreparedRules prepared;
  EXPECT_FALSE(prepared.UpToDate(model, a));
  prepared.Prepare(model, a);
  EXPECT_TRUE(prepared.UpToDate(model, a));

  // Equal contents are not enough: a copy of the prepared alphabet counts as a different one.
  Alphabet other = a;
  EXPECT_FALSE(prepared.UpToDate(model, other)) << "another alphabet";
  // Numbering alone makes the preparation stale, even in a model that has no rules.
  model.NumberRules();
  EXPECT_FALSE(prepared.UpToDate(model, a)) << "the model changed";
  prepared.Prepare(model, a);

  // A renamed feature is shown under its new name once the editor has bumped the revision.
  a.FeatureName(1) = "vox";
  ++a.revision;
  EXPECT_FALSE(prepared.UpToDate(model, a));
  prepared.Prepare(model, a);
  EXPECT_EQ(prepared.alphabet().ShortName(1), "vox");
}

}  // namespace
}  // namespace kirvo::testing
