/*
 * Drives ReadNameField with scripted keys and checks the name it returns, the cells it draws and
 * the state of the cursor. One table covers which characters and keys the two variants take; the
 * other tests look at the field's place on the screen and at the detour to the help viewer.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"
#include "ui/NameField.h"

namespace kirvo {
namespace {

using testing::ScreenMatches;
using testing::TestWorld;

struct NameCase {
  const char* what;
  NameFieldVariant variant;
  // Must hold exactly the keys the field reads, as the test requires that none are left over.
  std::string typed;
  // Empty both for a field given up and for Enter with nothing typed.
  std::string expected;
};

TEST(NameField, TakesOnlyNameCharactersUpToEight) {
  const auto model = NameFieldVariant::kModelName;
  const auto feature = NameFieldVariant::kFeatureName;
  const NameCase cases[] = {
      {"letters are upper-cased", model, "latin<Enter>", "LATIN"},
      {"a ninth character is ignored", model, "abcdefghi<Enter>", "ABCDEFGH"},
      {"backspace after eight removes the eighth", model, "abcdefgh<BS>z<Enter>", "ABCDEFGZ"},
      {"backspace removes the last", model, "abc<BS><Enter>", "AB"},
      {"backspace on an empty field ends it", model, "ab<BS*3>", ""},
      {"esc gives nothing", model, "abc<Esc>", ""},
      {"up acts as esc", model, "abc<Up>", ""},
      {"left acts as esc", model, "abc<Left>", ""},
      {"enter on an empty field gives nothing", model, "<Enter>", ""},
      {"punctuation allowed", model, "!#$%-@_{<Enter>", "!#$%-@_{"},
      {"the rest of it", model, "}~09<Enter>", "}~09"},
      {"other characters ignored", model, "a b.c*d+e/fé<Enter>", "ABCDEF"},
      {"feature names in lower case", feature, "VoIcE<Enter>", "voice"},
      {"F1 only helps model names", feature, "ab<F1>c<Enter>", "abc"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld t;
    t.keys.Script(c.typed);
    EXPECT_EQ(ReadNameField(t.world, c.variant), c.expected);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    EXPECT_FALSE(t.console.CursorVisible());
  }
}

TEST(NameField, ModelNamePromptLayout) {
  TestWorld t;
  t.console.Write("old screen");
  t.keys.Script("lat<BS><Esc>");
  ReadNameField(t.world, NameFieldVariant::kModelName);
  // As the user saw it when pressing Esc: "LA" left, the rubbed-out place shown again.
  const std::string expected = std::string(7, '\n') +
                               "         Name your new model:  LA▒▒▒▒▒▒\n"
                               "\n"
                               "         (or press <Esc> to return to Choose Model menu)\n";
  EXPECT_TRUE(ScreenMatches(t.keys.Presented(), expected));
  // The prompt has 9 blanks, 20 characters and 2 blanks, so "LA" stands in columns 32 and 33 and
  // the cursor in 34.
  EXPECT_EQ(t.keys.PresentedCursor().column, 34);
  EXPECT_EQ(t.keys.PresentedCursor().row, 8);
  EXPECT_TRUE(t.keys.PresentedCursor().visible);
}

TEST(NameField, FeatureNameGoesOnTheNextRowOfTheCallersWindow) {
  TestWorld t;
  t.console.SetWindow(20, 5, 40, 10);
  t.console.Write("New feature:");
  t.keys.Script("ab<Enter>");
  EXPECT_EQ(ReadNameField(t.world, NameFieldVariant::kFeatureName), "ab");
  // Column 20 is index 19. sizeof gives the length in bytes, as ▒ takes three in UTF-8.
  EXPECT_EQ(t.console.screen().RowText(6).substr(19, sizeof("ab▒▒▒▒▒▒") - 1), "ab▒▒▒▒▒▒");
}

TEST(NameField, F1ShowsTopic24AndComesBackAfterTheTypedCharacters) {
  TestWorld t;
  std::string help;
  // 24 separators make the text that follows them topic 24.
  for (int i = 0; i < 24; ++i) help += "\xE3\r\n";
  t.dir.Write("kirvo.hlp", help + "naming help\r\n\xE3\r\n");
  t.keys.Script("ab<F1><Space>c<Enter>");

  EXPECT_EQ(ReadNameField(t.world, NameFieldVariant::kModelName), "ABC");
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_GE(screens.size(), 4u);
  // Screens 0 to 2 were taken at a, b and F1; screen 3 is the help, waiting for Space.
  EXPECT_EQ(screens[3].RowText(2).substr(0, sizeof("║naming help") - 1), "║naming help");
  EXPECT_EQ(t.session.HelpPage, 24);
  EXPECT_EQ(t.console.screen().RowText(8).substr(31, sizeof("ABC▒▒▒▒▒") - 1), "ABC▒▒▒▒▒");
}

}  // namespace
}  // namespace kirvo
