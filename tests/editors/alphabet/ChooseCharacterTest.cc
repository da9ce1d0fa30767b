// The kind menu and what each road through the pickers gives back.
#include <gtest/gtest.h>

#include "editors/alphabet/PickerTestSupport.h"

namespace kirvo {
namespace {

using testing::PickerTest;
using ChooseCharacterTest = PickerTest;

TEST_F(ChooseCharacterTest, TheKindMenuStandsOverTheGrid) {
  EXPECT_EQ(Choose("<Down><Esc>"), 0);
  const std::string in(26, ' ');
  EXPECT_TRUE(testing::ScreenMatches(
      AtKey(1),
      "\n\n\n" +                                  //
          in + "   ╔═══════════════════╗\n" +     //
          in + "   ║ KIND OF CHARACTER ║\n" +     //
          in + "   ║    TO INSERT?     ║\n" +     //
          in + "╔══╩═══════════════════╩══╗\n" +  //
          in + "║                         ║\n" +  //
          in + "║  LETTER-LIKE            ║\n" +  //
          in + "║                         ║\n" +  //
          in + "║  NUMERAL/MATHEMATICAL   ║\n" +  //
          in + "║                         ║\n" +  //
          in + "║  OTHER TYPOGRAPHICAL    ║\n" +  //
          in + "║                         ║\n" +  //
          in + "║  OTHER ASCII            ║\n" +  //
          in + "║                         ║\n" +  //
          in + "╚═════════════════════════╝\n",
      std::string(10, '\n') + std::string(29, '.') + std::string(20, 'H') + "\n"));
}

TEST_F(ChooseCharacterTest, CancellingAtAnyStageGivesNothing) {
  const char* cases[] = {
      "<Esc>",                      // the kind menu
      "<Enter><Esc>",               // the letter prompt
      "<Enter>e<Esc>",              // a letter's group
      "<Down><Enter><Esc>",         // numerals
      "<Down*2><Enter><Esc>",       // typographical signs
      "<Up><Enter><Esc>",           // the number field
      "<Up><Enter><Enter>",         // an empty number
      "<Up><Enter>12<BS><BS><BS>",  // Backspace on the emptied field
  };
  for (const char* keys : cases) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(Choose(keys), 0);
  }
}

TEST_F(ChooseCharacterTest, EachPickerGivesItsCharacter) {
  t.alphabet.LetterString.Clear();  // nothing is in use
  struct Case {
    const char* keys;
    int code;
  };
  const Case cases[] = {
      {"<Enter>e<Right*3><Enter>", 136},   // ê
      {"<Enter>E<Left><Enter>", 238},      // from the first of a group to its last, ε
      {"<Enter><Up><Left>x<Enter>", 'x'},  // arrows at the letter prompt are ignored
      {"<Enter>e<Right>q<Enter>", 'q'},    // another letter: its group, from its first
      {"<Down><Enter><Enter>", '1'},           {"<Down><Enter><Left><Enter>", 253},  // ²
      {"<Down*2><Enter><Enter>", 19},                                                // ‼
      {"<Down*2><Enter><Left><Enter>", 175},                                         // »
      {"<Up*3><Enter><Right><Enter>", '2'},     // Up from the first item to the fourth
      {"<Down*4><Enter>z<Right><Enter>", 'Z'},  // Down from the fourth to the first
      {"<Up><Enter>200<Enter>", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Choose(c.keys), c.code);
  }
}

TEST_F(ChooseCharacterTest, EveryPickerRedrawsTheGridBeforeItsBoxes) {
  struct Case {
    const char* keys;
    int draws;  // the test's own first drawing included
  };
  const Case cases[] = {
      {"<Esc>", 1}, {"<Enter>e<Esc>", 3}, {"<Down><Enter><Esc>", 2}, {"<Up><Enter><Esc>", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    gridDraws = 0;
    Choose(c.keys);
    EXPECT_EQ(gridDraws, c.draws);
  }
}

}  // namespace
}  // namespace kirvo
