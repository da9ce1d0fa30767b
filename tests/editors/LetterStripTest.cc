// The letter strip of an INSERT line: the whole screen, the keys, where it starts.
#include <gtest/gtest.h>

#include <string>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/LetterStrip.h"
#include "platform/Cp437.h"
#include "ui/Colours.h"

namespace kirvo {
namespace {

// Exercises a row of the alphabet's letters in which a moving highlight picks one. The tests that
// open the strip script its keys, run ChooseLetter and compare the letter left, some of them also
// the screens kept at each key. The table of moves calls LetterStripStep directly with positions
// counted from 0, so wrapping and stopping are checked without a screen.
class LetterStripTest : public testing::RuleLineTest {
 protected:
  // ChooseLetter changes the local copy in place; the key count catches a strip that closes before
  // it has read the whole script.
  uint8_t Choose(uint8_t letter, std::string_view keys) {
    NormalColours(t.world);
    t.console.ClearWindow();
    t.keys.Script(keys);
    ChooseLetter(t.world, letter);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    return letter;
  }
};

std::string Repeated(std::string_view piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

TEST_F(LetterStripTest, TheLettersStandInABoxNearTheFoot) {
  // 65 letters: the strip starts at column 7, the box two columns before it.
  EXPECT_EQ(Choose('e', "<Right><Enter>"), 0x82);
  const std::string letters = Cp437ToUtf8(t.alphabet.LetterString.view());
  const std::string indent(4, ' ');
  // The screen kept at the second key shows the strip after Right: e is at position 12, so the
  // highlight stands at 13, in column 7 + 13 = 20. The frame is 67 wide inside, 65 letters and a
  // blank on either side.
  EXPECT_TRUE(testing::ScreenMatches(t.keys.ScreensAtKeys().at(1),
                                     std::string(21, '\n') + indent + "╔" + Repeated("═", 67) +
                                         "╗\n" + indent + "║ " + letters + " ║\n" + indent + "╚" +
                                         Repeated("═", 67) + "╝\n",
                                     std::string(22, '\n') + std::string(19, '.') + "H\n"));
  EXPECT_EQ(t.console.Window(), TextWindow{});
}

TEST_F(LetterStripTest, KeysMoveWithinTheStrip) {
  struct Case {
    const char* what;
    int from;
    PcKey key;
    int to;
  };
  const int n = 65;
  // Single steps go round the ends, while jumps of five are cut off there: 2 - 5 gives 0, and 62 +
  // 5 gives 64.
  const Case cases[] = {
      {"Left wraps", 0, {0, scan::kLeft}, 64},
      {"Right wraps", 64, {0, scan::kRight}, 0},
      {"Right", 3, {0, scan::kRight}, 4},
      {"Home", 30, {0, scan::kHome}, 0},
      {"End", 30, {0, scan::kEnd}, 64},
      {"Ctrl+Left from the third letter stops at the first", 2, {0, scan::kCtrlLeft}, 0},
      {"Shift+Tab five to the left", 12, {0, scan::kShiftTab}, 7},
      {"Ctrl+Right five to the right", 10, {0, scan::kCtrlRight}, 15},
      {"Tab stops at the last", 62, {key::kTab, 0}, 64},
      {"other keys stay", 9, {'x', 0}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LetterStripStep(c.from, n, c.key), c.to);
  }
}

TEST_F(LetterStripTest, EnterStoresEscLeavesTheLetter) {
  EXPECT_EQ(Choose('e', "<Right><Esc>"), 'e');
  EXPECT_EQ(Choose('e', "<Left><Left><Enter>"), 'd');
  EXPECT_EQ(Choose('a', "<C-Right><Tab><Enter>"), 'd');  // the eleventh letter
}

TEST_F(LetterStripTest, ALetterTheAlphabetLacksStartsTheStripAtItsFirst) {
  t.alphabet.LetterString = std::string_view("ptk");
  EXPECT_EQ(Choose('q', "<Right><Enter>"), 't');
  // Three letters: the strip at column 38.
  EXPECT_EQ(t.keys.ScreensAtKeys().at(0).At(38, 23).ch, 'p');
  EXPECT_EQ(t.keys.ScreensAtKeys().at(0).At(38, 23).attr, 0x4F);
  // Esc gives back q itself, not the p under the highlight.
  EXPECT_EQ(Choose('q', "<Esc>"), 'q');
  t.alphabet.LetterString.Clear();
  // An empty alphabet offers nothing to choose, so no key is scripted and the letter stays.
  EXPECT_EQ(Choose('q', ""), 'q');
}

}  // namespace
}  // namespace kirvo
