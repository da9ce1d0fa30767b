// The pickers of a row of characters over the default alphabet: where they stand, the notice
// on the letters already in use, and the switch from one letter's group to another's.
#include <gtest/gtest.h>

#include <set>

#include "editors/alphabet/CharacterSets.h"
#include "editors/alphabet/PickerTestSupport.h"

namespace kirvo {
namespace {

using CharacterPickerTest = testing::PickerTest;

constexpr uint8_t kBlinking = 0x9F, kHighlighted = 0x4F;

TEST_F(CharacterPickerTest, TheLetterPromptShowsItsArrows) {
  Choose("<Enter><Esc>");
  const std::string blank = "║" + std::string(45, ' ') + "║";
  const std::string rows[] = {
      "╔═════════════════════════════════════════════╗",    blank,
      "║  PRESS A LETTER KEY (A-Z),                  ║",    blank,
      R"(║  THEN USE "→", "←", AND "Enter" TO CHOOSE.  ║)", blank,
      "╚═════════════════════════════════════════════╝",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(testing::Cells(AtKey(1), 9 + i, 17, 63), rows[i]) << i;
}

TEST_F(CharacterPickerTest, TheNoticeStandsOnTheLettersInUse) {
  // Group A: a, á, â, æ and @ are letters of the default alphabet. The group box's inside
  // starts at column 24, row 7; its 14 characters are centred from column 26.
  Choose("<Enter>a<Right*13><Esc>");
  const std::set<int> inUse = {97, 160, 131, 145, 64};
  const auto group = LetterLikeGroup('A');
  EXPECT_EQ(testing::Cells(AtKey(2), 8, 24, 54), "  a á à â ä å æ ª A Ä Å Æ α @  ");
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    const Screen& s = AtKey(static_cast<std::size_t>(i) + 2);
    EXPECT_EQ(s.At(26 + 2 * i, 8).attr, kHighlighted);
    const bool notice = inUse.count(group[static_cast<std::size_t>(i)]) > 0;
    EXPECT_EQ(testing::Cells(s, 10, 33, 47), notice ? "ALREADY IN USE!" : std::string(15, ' '));
    EXPECT_EQ(s.At(33, 10).attr, notice ? kBlinking : 0x1F);
  }
}

TEST_F(CharacterPickerTest, NoNumeralIsInUse) {
  Choose("<Down><Enter><Right*28><Esc>");
  EXPECT_EQ(testing::Cells(AtKey(2), 8, 12, 69),
            "1 2 3 4 5 6 7 8 9 0 % + - < > = ½ ¼ ∞ ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ √ ² ");
  for (std::size_t i = 0; i < 29; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(testing::Cells(AtKey(i + 2), 10, 18, 32), std::string(15, ' '));
  }
}

TEST_F(CharacterPickerTest, TheTypographicalSignsShowTheirGlyphs) {
  Choose("<Down*2><Enter><Esc>");
  EXPECT_EQ(testing::Cells(AtKey(3), 8, 17, 62),
            R"(‼ ¶ § ~ # % ^ & * ( ) _ [ ] { } | \ ; " / « » )");
}

TEST_F(CharacterPickerTest, EnterOnALetterInUseDoesNothing) {
  const char* cases[] = {"<Enter>a<Enter><Esc>", "<Enter>a<Left><Enter><Esc>",
                         "<Enter>e<Right*3><Enter><Esc>"};
  for (const char* keys : cases) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(Choose(keys), 0);
  }
}

TEST_F(CharacterPickerTest, AnotherLetterReplacesTheWholeRow) {
  Choose("<Enter>a<Right>h<Esc>");
  EXPECT_EQ(testing::Cells(AtKey(4), 8, 24, 54),
            std::string(14, ' ') + "h H" + std::string(14, ' '));
  EXPECT_EQ(AtKey(4).At(38, 8).attr, kHighlighted);
}

}  // namespace
}  // namespace kirvo
