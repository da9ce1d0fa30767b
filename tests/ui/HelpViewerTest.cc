/*
 * Runs ShowHelp on small help files and checks the screens recorded as the viewer read its
 * scripted keys. Most tests build a file with HelpFile and pass it to Show, which writes it to the
 * scratch directory and runs the viewer; Inside then reads the text from the frame. Others check
 * that the console is handed back as it was, or leave the file out or a box open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "ui/Box.h"
#include "ui/HelpViewer.h"

namespace kirvo {
namespace {

using testing::ScreenMatches;
using testing::TestWorld;

constexpr char kPi = '\xE3';

// Lines joined with CR LF; "π" marks stand for the separator byte.
std::string HelpFile(const std::vector<std::string>& lines) {
  std::string out;
  for (std::string line : lines) {
    // Every '~' of a line is replaced, not just a leading one, so "x~x" puts a separator in
    // mid-line and a test cannot show a real tilde.
    for (char& c : line)
      if (c == '~') c = kPi;
    out += line + "\r\n";
  }
  return out;
}

// Shows the topic with enough keys and returns the screens shown at each key read.
std::vector<Screen> Show(TestWorld& t, const std::string& file, int topic, int keys = 1) {
  t.dir.Write("kirvo.hlp", file);
  t.session.HelpPage = topic;
  t.keys.Script(std::string(keys, ' '));
  ShowHelp(t.world);
  // EXPECT rather than ASSERT: a fatal assertion returns without a value, which this function
  // cannot do.
  EXPECT_EQ(t.keys.KeysLeft(), 0u) << "the viewer should wait exactly " << keys << " times";
  return t.keys.ScreensAtKeys();
}

// The text inside the frame: columns 2..78 of rows 2..24, trailing blanks dropped.
std::vector<std::string> Inside(const Screen& s) {
  std::vector<std::string> rows;
  for (int r = 2; r <= 24; ++r) {
    std::string text;
    for (int c = 2; c <= 78; ++c) text += static_cast<char>(s.At(c, r).ch);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

using Rows = std::vector<std::string>;

TEST(HelpViewer, FramedTopicLayout) {
  TestWorld t;
  auto screens = Show(t, HelpFile({"~", "First line", "  indented"}), 1);
  std::string bar;
  for (int i = 0; i < 77; ++i) bar += "═";
  // Both texts are 10 characters long, which leaves 67 of the 77 columns between the borders.
  const std::string blank = std::string(67, ' ') + "║\n";
  std::string expected = "╔" + bar + "╗\n║First line" + blank + "║  indented" + blank;
  for (int r = 4; r <= 24; ++r) expected += "║" + std::string(77, ' ') + "║\n";
  expected += "╚" + bar + "╝\n";
  EXPECT_TRUE(ScreenMatches(screens.at(0), expected));
  EXPECT_EQ(screens[0].At(2, 2).attr, 0x2E) << "yellow on green";
}

TEST(HelpViewer, TopicsFollowTheirSeparators) {
  // Topic 1 begins at the second line, whose text after the separator is not shown. Four
  // separators make topics 1 to 4, so 5 and 200 lie beyond the end.
  const std::string file =
      HelpFile({"never shown", "~ topic one", "one", "~", "two a", "two b", "~", "~", "four"});
  struct Case {
    int topic;
    Rows shown;
  } cases[] = {
      {1, {"one"}},  {2, {"two a", "two b"}},
      {3, {}},                 // two separators in a row: an empty topic
      {4, {"four"}}, {5, {}},  // beyond the end: nothing, and still a key
      {200, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    TestWorld t;
    EXPECT_EQ(Inside(Show(t, file, c.topic).at(0)), c.shown);
  }
}

TEST(HelpViewer, AFirstLineSeparatorStartsTopicOne) {
  TestWorld t;
  EXPECT_EQ(Inside(Show(t, HelpFile({"x~x", "second line", "~"}), 1).at(0)), Rows{"second line"});
}

TEST(HelpViewer, Page2WaitsAndStartsAClearedScreen) {
  std::vector<std::string> lines = {"~"};
  for (int i = 1; i <= 30; ++i) lines.push_back("line " + std::to_string(i));
  lines[11] = "    Page 2 of 2";
  TestWorld t;
  auto screens = Show(t, HelpFile(lines), 1, 2);
  Rows first;
  for (int i = 1; i <= 10; ++i) first.push_back("line " + std::to_string(i));
  EXPECT_EQ(Inside(screens.at(0)), first);
  Rows second = {"", "    Page 2 of 2"};
  for (int i = 12; i <= 30; ++i) second.push_back("line " + std::to_string(i));
  EXPECT_EQ(Inside(screens.at(1)), second);
}

TEST(HelpViewer, ALongTopicScrollsInsideTheFrame) {
  std::vector<std::string> lines = {"~"};
  for (int i = 1; i <= 30; ++i) lines.push_back("line " + std::to_string(i));
  TestWorld t;
  const Screen shown = Show(t, HelpFile(lines), 1).at(0);
  Rows last;
  for (int i = 8; i <= 30; ++i) last.push_back("line " + std::to_string(i));
  EXPECT_EQ(Inside(shown), last);
  EXPECT_EQ(shown.RowText(25).substr(0, 3), "╚") << "the frame stays whole";
}

// The viewer writes only the lines that can still be seen; the screen must be the one that
// writing every line into the window gives, long and wrapping lines included.
TEST(HelpViewer, ScrolledScreenEqualsWritingEveryLine) {
  // Lengths around the 77-column width: 77 and 154 fill their rows exactly, 78 leaves one
  // character over, 300 takes four rows.
  const size_t lengths[] = {0, 77, 78, 5, 160, 0, 300, 76, 154, 1};
  std::vector<std::string> lines = {"~"};
  for (int i = 0; i < 60; ++i)
    lines.push_back(std::string(lengths[i % 10], static_cast<char>('a' + i % 26)));
  TestWorld t;
  const Screen shown = Show(t, HelpFile(lines), 1).at(0);

  ScriptedBackend keys;
  Console plain(keys);
  plain.SetTextColour(kYellow);
  plain.SetBackground(kGreen);
  plain.SetWindow(2, 2, 78, 24);
  for (size_t i = 1; i < lines.size(); ++i) {
    // The break goes before each line but the first: one after the last would scroll the window a
    // row too far.
    if (i > 1) plain.WriteLine();
    plain.Write(lines[i]);
  }
  for (int r = 2; r <= 24; ++r)
    for (int c = 2; c <= 78; ++c)
      ASSERT_EQ(shown.At(c, r), plain.screen().At(c, r)) << "column " << c << ", row " << r;
}

TEST(HelpViewer, TrailingBlanksNeverWrap) {
  TestWorld t;
  // With its blanks the line has 83 characters and would run into a second row; "next" must follow
  // directly below.
  const std::string full(77, 'x');
  EXPECT_EQ(Inside(Show(t, HelpFile({"~", full + "      ", "next   "}), 1).at(0)),
            (Rows{full, "next"}));
}

TEST(HelpViewer, LineEndsCtrlZAndNulBytes) {
  TestWorld t;
  // CR LF, a lone LF and a lone CR each end a line, a NUL stays in its line and Ctrl-Z (0x1A) ends
  // the text. The NUL is added as a char, since a literal converted to a string stops there.
  const std::string file = std::string("\xE3\r\nA\r\nB\nC\rD\nE") + '\0' + "F\x1A\r\nhidden\r\n";
  EXPECT_EQ(Inside(Show(t, file, 1).at(0)), (Rows{"A", "B", "C", "D", std::string("E\0F", 3)}));
}

TEST(HelpViewer, TheUnframedTopicUsesTheWholeScreen) {
  TestWorld t;
  t.session.HelpFramed = false;
  // 80 characters fill the row to its last column, yet "below" must come on row 2 with no empty
  // row between.
  const std::string wide(80, 'w');
  const Screen shown = Show(t, HelpFile({"~", wide, "below"}), 1).at(0);
  EXPECT_TRUE(ScreenMatches(shown, wide + "\nbelow\n"));
}

TEST(HelpViewer, ShorterPagesShortenTheFrame) {
  TestWorld t;
  t.session.ScreenLines = 20;
  const Screen shown = Show(t, HelpFile({"~", "text"}), 1).at(0);
  EXPECT_EQ(shown.RowText(21).substr(0, 3), "╚");
  EXPECT_EQ(shown.RowText(22).substr(0, 1), " ");
}

TEST(HelpViewer, PutsBackScreenWindowCursorAndColours) {
  TestWorld t;
  Console& con = t.console;
  con.SetTextColour(kWhite);
  con.SetBackground(kBlue);
  con.Write("the screen underneath");
  con.SetWindow(10, 8, 80, 25);
  con.GotoXY(4, 2);
  const Screen before = con.screen();
  Show(t, HelpFile({"~", "help"}), 1);
  EXPECT_EQ(con.screen(), before);
  EXPECT_EQ(con.Window(), (TextWindow{10, 8, 80, 25}));
  EXPECT_EQ(con.WhereX(), 4);
  EXPECT_EQ(con.WhereY(), 2);
  EXPECT_EQ(con.Attribute(), 0x1F);
  EXPECT_FALSE(BoxIsOpen(t.world));
}

TEST(HelpViewer, AMissingFileIsSaidInABox) {
  TestWorld t;
  t.console.Write("menu");
  t.console.SetWindow(10, 8, 80, 25);
  t.console.GotoXY(4, 2);
  const Screen before = t.console.screen();
  t.session.HelpPage = 2;
  t.keys.Script("<Space>");

  ShowHelp(t.world);
  const Screen& shown = t.keys.ScreensAtKeys().at(0);
  EXPECT_NE(shown.Text().find("KIRVO.HLP cannot be found"), std::string::npos) << shown.Text();
  EXPECT_EQ(t.console.screen(), before);
  // Closing a box makes the whole screen the window (see the box tests), so the viewer itself has
  // to restore the caller's window and cursor.
  EXPECT_EQ(t.console.Window(), (TextWindow{10, 8, 80, 25}));
  EXPECT_EQ(t.console.WhereX(), 4);
  EXPECT_EQ(t.console.WhereY(), 2);
}

TEST(HelpViewer, RefusesToOpenOverABox) {
  TestWorld t;
  // The file exists, so the refusal comes from the open box and not from a missing file.
  t.dir.Write("kirvo.hlp", HelpFile({"~", "help"}));
  OpenBox(t.world, 10, 10, 30, 12);
  ShowHelp(t.world);  // no key is read
  EXPECT_EQ(t.keys.Bells(), 1);
  EXPECT_TRUE(BoxIsOpen(t.world));
  CloseBox(t.world);
}

}  // namespace
}  // namespace kirvo
