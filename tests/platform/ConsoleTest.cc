/*
 * Drives the console without a real terminal: a test hands a ScriptedBackend to a Console, writes
 * text or reads scripted keys, and then inspects the resulting screen, cursor or attribute. Keys
 * have to be queued before they are read, since reading past the end of the script throws instead
 * of waiting. Columns and rows count from 1; the cursor is measured inside the current window,
 * while the screen's rows and cells are measured on the whole screen. The code page test needs no
 * console.
 */
#include <gtest/gtest.h>

#include "platform/Console.h"
#include "platform/Cp437.h"
#include "platform/ScriptedBackend.h"

namespace kirvo {
namespace {

using namespace kirvo::literals;

TEST(Cp437Literal, TurnsScreenTextIntoCodePageBytes) {
  EXPECT_EQ("╔═╗"_cp, "\xC9\xCD\xBB");
  EXPECT_EQ("▒π"_cp, "\xB1\xE3");
  EXPECT_EQ("plain"_cp, "plain");
  // The length is given because the text ends in a zero byte, which a plain C string would lose.
  // That byte is shown as a space.
  EXPECT_EQ(Cp437ToUtf8(std::string_view("\xC9\x01\x00", 3)), "╔☺ ");
}

TEST(Console, WritesWrapInsideTheWindowAndScrollAtItsBottom) {
  ScriptedBackend keys;
  Console con(keys);
  con.SetWindow(3, 2, 6, 3);  // 4 columns, 2 rows
  con.Write("abcdefgh");      // fills both rows exactly: no scroll yet
  // The window covers screen columns 3 to 6, so the blanks at columns 1, 2 and 7 show that nothing
  // was written outside it.
  EXPECT_EQ(con.screen().RowText(2).substr(0, 7), "  abcd ");
  EXPECT_EQ(con.screen().RowText(3).substr(0, 7), "  efgh ");
  con.Write("i");  // the wrap is taken now, and the window scrolls
  EXPECT_EQ(con.screen().RowText(2).substr(0, 7), "  efgh ");
  EXPECT_EQ(con.screen().RowText(3).substr(0, 7), "  i    ");
  // The "i" stands at screen column 3, row 3, which is column 1, row 2 of the window, so the
  // cursor is now at 2, 2.
  EXPECT_EQ(con.WhereX(), 2);
  EXPECT_EQ(con.WhereY(), 2);
}

// Filling the fourth column leaves a wrap pending, and the line end must use it up. If both moved
// the cursor, "e" would land on row 3.
TEST(Console, LineEndAfterAFullRowGoesDownOnlyOnce) {
  ScriptedBackend keys;
  Console con(keys);
  con.SetWindow(1, 1, 4, 5);
  con.WriteLine("abcd");
  con.Write("e");
  EXPECT_EQ(con.screen().RowText(2).substr(0, 4), "e   ");
}

// Only the letters of words are marked, and any other write over a letter cell unmarks it.
TEST(Console, LettersAreMarkedAsLetters) {
  ScriptedBackend keys;
  Console con(keys);
  con.WriteLetters("ab");
  con.WriteGlyphs("c");
  con.Write("d");
  EXPECT_TRUE(con.screen().At(1, 1).letter);
  EXPECT_TRUE(con.screen().At(2, 1).letter);
  EXPECT_FALSE(con.screen().At(3, 1).letter);
  EXPECT_FALSE(con.screen().At(4, 1).letter);
  con.GotoXY(1, 1);
  con.Write("x");
  EXPECT_FALSE(con.screen().At(1, 1).letter);
  con.ClearWindow();
  EXPECT_FALSE(con.screen().At(2, 1).letter);
}

TEST(Console, ExtendedKeysReadAsZeroThenScanCode) {
  ScriptedBackend keys;
  keys.Script("<F1>x");
  Console con(keys);
  EXPECT_EQ(con.ReadKey(), 0);
  EXPECT_EQ(con.ReadKey(), scan::kF1);
  EXPECT_EQ(con.ReadKey(), 'x');
  EXPECT_THROW(con.ReadKey(), ScriptExhausted);
}

// Looking for a key does not take it: after two polls that find nothing, the third sees the "q"
// and ReadKey still gets it.
TEST(Console, KeyPressedSeesAKeyOnlyAfterItsPolls) {
  ScriptedBackend keys;
  keys.Script("<Polls:2>q");

  Console con(keys);
  EXPECT_FALSE(con.KeyPressed());
  EXPECT_FALSE(con.KeyPressed());
  EXPECT_TRUE(con.KeyPressed());
  EXPECT_EQ(con.ReadKey(), 'q');
}

TEST(Console, ColoursFollowThePcAttributeLayout) {
  ScriptedBackend keys;
  Console con(keys);
  con.SetTextColour(kWhite);
  con.SetBackground(kBlue);
  // The background sits above the low four bits: blue, 1, times 16 plus white, 15, gives 0x1F.
  // Blink adds the top bit, 0x80, which makes 0x9F and leaves the background as it was.
  EXPECT_EQ(con.Attribute(), 0x1F);
  con.SetTextColour(kWhite + kBlink);
  EXPECT_EQ(con.Attribute(), 0x9F);
  con.ClearWindow();
  // The bottom right cell shows that clearing fills the window to its last corner with the current
  // attribute.
  EXPECT_EQ(con.screen().At(80, 25).attr, 0x9F);
}

}  // namespace
}  // namespace kirvo
