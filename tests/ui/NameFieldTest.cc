#include <gtest/gtest.h>

#include <string>

#include "support/TestWorld.h"
#include "ui/NameField.h"

namespace kirvo {
namespace {

using testing::ScreenMatches;
using testing::TestWorld;

// Plain keys; "\x01" stands for Up, "\x02" for Left, "\x03" for F1.
void Script(ScriptedBackend& keys, const std::string& typed) {
  for (char c : typed) {
    if (c == '\x01') {
      keys.Extended(scan::kUp);
    } else if (c == '\x02') {
      keys.Extended(scan::kLeft);
    } else if (c == '\x03') {
      keys.Extended(scan::kF1);
    } else {
      keys.Key(static_cast<uint8_t>(c));
    }
  }
}

struct NameCase {
  const char* what;
  NameFieldVariant variant;
  std::string typed;
  std::string expected;
};

TEST(NameField, TakesOnlyNameCharactersUpToEight) {
  const auto model = NameFieldVariant::kModelName;
  const auto feature = NameFieldVariant::kFeatureName;
  const NameCase cases[] = {
      {"letters are upper-cased", model, "latin\r", "LATIN"},
      {"a ninth character is ignored", model, "abcdefghi\r", "ABCDEFGH"},
      {"backspace after eight removes the eighth", model, "abcdefgh\bz\r", "ABCDEFGZ"},
      {"backspace removes the last", model, "abc\b\r", "AB"},
      {"backspace on an empty field ends it", model, "ab\b\b\b", ""},
      {"esc gives nothing", model, "abc\x1b", ""},
      {"up acts as esc", model, "abc\x01", ""},
      {"left acts as esc", model, "abc\x02", ""},
      {"enter on an empty field gives nothing", model, "\r", ""},
      {"punctuation allowed", model, "!#$%-@_{\r", "!#$%-@_{"},
      {"the rest of it", model, "}~09\r", "}~09"},
      {"other characters ignored", model, "a b.c*d+e/f\x82\r", "ABCDEF"},
      {"feature names in lower case", feature, "VoIcE\r", "voice"},
      {"F1 only helps model names", feature,
       "ab\x03"
       "c\r",
       "abc"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld t;
    Script(t.keys, c.typed);
    EXPECT_EQ(ReadNameField(t.world, c.variant), c.expected);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    EXPECT_FALSE(t.console.CursorVisible());
  }
}

TEST(NameField, ModelNamePromptLayout) {
  TestWorld t;
  t.console.Write("old screen");
  t.keys.Type("lat").Key(key::kBackspace).Key(key::kEsc);
  ReadNameField(t.world, NameFieldVariant::kModelName);
  // As the user saw it when pressing Esc: "LA" left, the rubbed-out place shown again.
  const std::string expected = std::string(7, '\n') +
                               "         Name your new model:  LA▒▒▒▒▒▒\n"
                               "\n"
                               "         (or press <Esc> to return to Choose Model menu)\n";
  EXPECT_TRUE(ScreenMatches(t.keys.Presented(), expected));
  EXPECT_EQ(t.keys.PresentedCursor().column, 34);
  EXPECT_EQ(t.keys.PresentedCursor().row, 8);
  EXPECT_TRUE(t.keys.PresentedCursor().visible);
}

TEST(NameField, FeatureNameGoesOnTheNextRowOfTheCallersWindow) {
  TestWorld t;
  t.console.SetWindow(20, 5, 40, 10);
  t.console.Write("New feature:");
  t.keys.Type("ab").Key(key::kEnter);
  EXPECT_EQ(ReadNameField(t.world, NameFieldVariant::kFeatureName), "ab");
  EXPECT_EQ(t.console.screen().RowText(6).substr(19, sizeof("ab▒▒▒▒▒▒") - 1), "ab▒▒▒▒▒▒");
}

TEST(NameField, F1ShowsTopic24AndComesBackAfterTheTypedCharacters) {
  TestWorld t;
  std::string help;
  for (int i = 0; i < 24; ++i) help += "\xE3\r\n";
  t.dir.Write("kirvo.hlp", help + "naming help\r\n\xE3\r\n");
  t.keys.Type("ab").Extended(scan::kF1).Key(' ').Type("c").Key(key::kEnter);
  EXPECT_EQ(ReadNameField(t.world, NameFieldVariant::kModelName), "ABC");
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_GE(screens.size(), 4u);
  EXPECT_EQ(screens[3].RowText(2).substr(0, sizeof("║naming help") - 1), "║naming help");
  EXPECT_EQ(t.session.HelpPage, 24);
  EXPECT_EQ(t.console.screen().RowText(8).substr(31, sizeof("ABC▒▒▒▒▒") - 1), "ABC▒▒▒▒▒");
}

}  // namespace
}  // namespace kirvo
