// The Core Value check on leaving the alphabet editor: which letters it cautions about, and
// how its boxes look.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/alphabet/CoreValues.h"
#include "editors/alphabet/LeaveAlphabetFixture.h"

namespace kirvo::testing {
namespace {

using Pair = std::pair<int, int>;

// One table row. Each feature has a name and a string with one value for each letter, in the order
// of `letters`. `without` and `duplication` hold letter positions counted from 1, the lower one
// first in the pair.
struct CoreValueCase {
  const char* what;
  const char* letters;
  std::vector<Feature> features;
  std::vector<int> without;
  std::optional<Pair> duplication;
};

TEST(CoreValues, LettersWithoutThemAndTheFirstDuplication) {
  // The signs # and = are Core Values, + and - plain ones. Two letters are duplicates when their
  // Core Values agree feature by feature: with "#==#" and "=##=" both 1 and 4 and 2 and 3 agree,
  // and the pair with the lower first letter wins. In "+#-=" over "-=+#" letters 1 and 3 have only
  // plain values, so they are listed as lacking Core Values and are not paired.
  const CoreValueCase cases[] = {
      {"every letter told apart", "abc", {{"f", "#=#"}, {"g", "==#"}}, {}, std::nullopt},
      {"letters without, in grid order",
       "abcd",
       {{"f", "+#-="}, {"g", "-=+#"}},
       {1, 3},
       std::nullopt},
      {"the first pair by its first letter",
       "abcd",
       {{"f", "#==#"}, {"g", "=##="}},
       {},
       Pair{1, 4}},
      {"then by its second letter", "abcd", {{"f", "#=##"}, {"g", "+-+-"}}, {}, Pair{1, 3}},
      {"a Core Value against a plain value differs",
       "ab",
       {{"f", "##"}, {"g", "+="}},
       {},
       std::nullopt},
      {"plain values do not count", "ab", {{"f", "##"}, {"g", "+-"}}, {}, Pair{1, 2}},
      {"letters without any Core Value are no duplication",
       "ab",
       {{"f", "+-"}},
       {1, 2},
       std::nullopt},
      {"no features", "ab", {}, {1, 2}, std::nullopt},
      {"a short values string reads as minus", "abc", {{"f", "#"}}, {2, 3}, std::nullopt},
  };
  for (const CoreValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new alphabet for each case, so that no letters or features carry over from the one before.
    Alphabet alphabet;
    SetAlphabet(alphabet, c.letters, c.features);
    EXPECT_EQ(LettersWithoutCoreValues(alphabet), c.without);
    EXPECT_EQ(FirstDuplication(alphabet), c.duplication);
  }
}

class CoreValueCautions : public LeaveAlphabetTest {};

TEST_F(CoreValueCautions, OneForEachLetterWithoutThenOneForTheFirstDuplication) {
  // x and z have no Core Value; a and b are duplicates, and so are a and c.
  SetAlphabet(t.alphabet, "xabzc", {{"cons", "+##-#"}, {"high", "-==-="}});
  // The keys 1, 2 and 3 each close one caution, and Down then answers the leave box. The pair a
  // and c gets no caution of its own, which is why four screens are expected and not five.
  EXPECT_EQ(Leave("123<Down>"), LeaveChoice::kContinue);
  ASSERT_EQ(t.keys.ScreensAtKeys().size(), 4u);
  EXPECT_NE(AtKey(0).RowText(10).find("Character \"x\" needs"), std::string::npos);
  EXPECT_NE(AtKey(1).RowText(10).find("Character \"z\" needs"), std::string::npos);
  EXPECT_NE(AtKey(2).RowText(10).find("DUPLICATION, \"a\" and \"b\""), std::string::npos);
  EXPECT_NE(AtKey(3).RowText(8).find("Press..."), std::string::npos) << "the leave box";
  EXPECT_EQ(draws, 4) << "after every caution, and to go on editing";
}

TEST_F(CoreValueCautions, NoneForACleanAlphabet) {
  // Down is the only key in the script. A caution would have used it up and a further screen would
  // have been recorded.
  EXPECT_EQ(Leave("<Down>"), LeaveChoice::kContinue);
  EXPECT_EQ(t.keys.ScreensAtKeys().size(), 1u) << "straight to the leave box";
}

TEST_F(CoreValueCautions, TheCautionForALetterBlinksOverTheGrid) {
  SetWideAlphabet();
  // The 1 closes the caution under test, the 2 the next one, and Esc answers the leave box.
  Leave("12<Esc>");
  // Row 9, columns 20 to 29: the blinking takes in the two blanks between the frame and "CAUTION:"
  // as well as the word.
  const std::string blinking = std::string(8, '\n') + std::string(19, '.') + "BBBBBBBBBB";
  // The box covers columns 19 to 61 of rows 8 to 15, and the grid must be whole on every side of
  // it. Down the column of "a" there are only + and - signs, which is what brings the caution up.
  EXPECT_TRUE(
      ScreenMatches(AtKey(0),
                    "LATIN    abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567\n"
                    "cons     +-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-\n"
                    "syl      -#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+\n"
                    "obstr    +-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-\n"
                    "high     -+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+\n"
                    "low      +-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-\n"
                    "back     -+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+\n"
                    "round    +-+-+-#-+╔═════════════════════════════════════════╗+-#-+-+-\n"
                    "coronal  -+-+-+-#-║  CAUTION:                               ║-+-#-+-+\n"
                    "anter    +-+-+-+-#║  Character \"a\" needs Core Values (#/=)  ║+-+-#-+-\n"
                    "distrib  -+-+-+-+-║  if used for output.                    ║-+-+-#-+\n"
                    "cont     +-+-+-+-+║                                         ║+-+-+-#-\n"
                    "delrel   -+-+-+-+-║  (Press any key to continue.)           ║-+-+-+-#\n"
                    "strid    +-+-+-+-+║                                         ║+-+-+-+-\n"
                    "voice    -+-+-+-+-╚═════════════════════════════════════════╝-+-+-+-+\n"
                    "nasal    +-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-\n"
                    "tense    -+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+-+-#-+-+-+-+-+-+\n",
                    blinking));
}

}  // namespace
}  // namespace kirvo::testing
