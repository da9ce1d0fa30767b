/*
 * Compares the exact bytes that TerminalRenderer sends for a Screen with those expected. The
 * renderer remembers the last frame and sends only the differences, so the order of Render calls
 * matters: each one sets the state that the next is measured against. The fixture draws a first
 * frame for that reason, while the tests of first frames make a renderer of their own. Further
 * tests check how PC attributes become style sequences and how the notice for a small window fits
 * into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Cp437.h"
#include "platform/terminal/TerminalRenderer.h"
#include "platform/terminal/TerminalStyle.h"
#include "platform/terminal/TooSmallNotice.h"

namespace kirvo {
namespace {

// A blue screen with a frame drawn once, as the program's screens look.
class RendererTest : public ::testing::Test {
 protected:
  // The output of this first frame is thrown away, so a test's own Render shows just what the test
  // changed.
  RendererTest() {
    screen.Fill(Cell{' ', 0x1F});
    Render();
  }
  std::string Render(CursorState cursor = {}) {
    std::string out;
    renderer.Render(screen, cursor, out);
    return out;
  }
  Screen screen;
  TerminalRenderer renderer{ColourMode::kSixteenColours};
};

// With no previous style given, the sequence starts from a reset and names the whole style, so it
// can be compared by itself.
std::string Sgr(uint8_t attr, ColourMode mode) {
  std::string out;
  AppendStyleChange(out, std::nullopt, StyleForAttribute(attr, mode));
  return out;
}

TEST_F(RendererTest, UnchangedFrameSendsNothing) {
  EXPECT_EQ(Render(), "");
  CursorState shown{10, 5, true};
  // The cursor is given as column then row, while the escape sequence puts the row first.
  EXPECT_EQ(Render(shown), "\x1b[5;10H\x1b[?25h");
  EXPECT_EQ(Render(shown), "");
}

TEST_F(RendererTest, OneChangedCellIsOneShortUpdate) {
  screen.At(10, 5).ch = 'X';
  EXPECT_EQ(Render(), "\x1b[5;10HX");
  screen.At(11, 5) = Cell{0xC9, 0x4E};  // ╔ yellow on red, right after the last cell drawn
  // No cursor move is needed: after the X the terminal's cursor already stands in column 11.
  // Attribute 0x4E is foreground 14, bright yellow (93), on background 4, red (41).
  EXPECT_EQ(Render(), "\x1b[93;41m╔");
}

// With a model's map, a letter cell shows the character its letter stands for; the same byte
// outside a word (a box, a menu) and a letter the map leaves out keep their glyphs.
TEST_F(RendererTest, LetterCellsShowTheirMappedCharacters) {
  LetterGlyphs glyphs;
  glyphs.utf8['S'] = "\xCA\x83";  // esh
  renderer.SetLetterGlyphs(&glyphs);
  // Takes whatever the new map causes to be redrawn, so the output checked below comes from the
  // three cells alone.
  Render();
  screen.At(1, 1) = Cell{'S', 0x1F, true};
  screen.At(2, 1) = Cell{'a', 0x1F, true};
  screen.At(3, 1) = Cell{'S', 0x1F, false};
  EXPECT_EQ(Render(),
            "\x1b[H\xCA\x83"
            "aS");
  renderer.SetLetterGlyphs(nullptr);
  // No cell has changed since the last frame, yet the first one must turn from esh back into S, so
  // a change of map also causes drawing.
  EXPECT_NE(Render().find("SaS"), std::string::npos);
}

TEST_F(RendererTest, ChangedRunsShareOneMoveAndSmallGapsAreSkippedForward) {
  for (int c = 1; c <= 3; ++c) screen.At(c, 2).ch = 'a';
  screen.At(7, 2).ch = 'b';
  screen.At(80, 2).ch = 'c';
  screen.At(1, 3).ch = 'd';
  // After aaa the cursor is in column 4, three short of b in column 7; after b it is in column 8,
  // 72 short of column 80. The d on the next row gets an absolute move, since a terminal's cursor
  // does not simply move on after the last column.
  EXPECT_EQ(Render(), "\x1b[2Haaa\x1b[3Cb\x1b[72Cc\x1b[3Hd");
}

TEST_F(RendererTest, CursorIsHiddenAndShownOnlyWhenItChanges) {
  EXPECT_EQ(Render({3, 4, true}), "\x1b[4;3H\x1b[?25h");
  // Hiding the cursor needs no move, and while it stays hidden a new position sends nothing.
  EXPECT_EQ(Render({3, 4, false}), "\x1b[?25l");
  EXPECT_EQ(Render({9, 9, false}), "");
  EXPECT_EQ(Render({0, 99, true}), "\x1b[25H\x1b[?25h");  // clamped onto the screen
}

TEST_F(RendererTest, InvalidateRedrawsEverythingOnAClearedTerminal) {
  renderer.Invalidate();
  std::string out = Render();
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  // The clear does not leave the blue background of these blanks, so each of the 80 x 25 cells has
  // to be sent.
  EXPECT_EQ(std::count(out.begin(), out.end(), ' '), Screen::kColumns * Screen::kRows);
}

TEST(TerminalRenderer, FirstMonochromeFrameSkipsBlanksTheClearAlreadyShows) {
  Screen screen;  // light grey on black: the terminal's default in monochrome
  screen.At(2, 1) = Cell{'H', 0x70};
  TerminalRenderer renderer(ColourMode::kMonochrome);
  std::string out;
  renderer.Render(screen, {}, out);
  // The blank in column 1 is stepped over with one move to the right, and 0x70, black on light
  // grey, becomes reverse video.
  EXPECT_EQ(out, "\x1b[0m\x1b[H\x1b[2J\x1b[C\x1b[7mH\x1b[?25l");
}

TEST(TerminalRenderer, NoControlByteOfTheScreenReachesTheTerminal) {
  Screen screen;
  // The 2000 cells run through the 256 character values several times, and since 7 is odd the
  // attributes take every value as well.
  for (int i = 0; i < Screen::kColumns * Screen::kRows; ++i) {
    screen.At(i % Screen::kColumns + 1, i / Screen::kColumns + 1) =
        Cell{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7)};
  }
  for (ColourMode mode :
       {ColourMode::kMonochrome, ColourMode::kEightColours, ColourMode::kSixteenColours}) {
    TerminalRenderer renderer(mode);
    std::string out;
    renderer.Render(screen, {1, 1, true}, out);
    for (char c : out) {
      auto b = static_cast<unsigned char>(c);
      ASSERT_TRUE(b >= 0x20 || b == 0x1B) << "byte " << int(b);
    }
    // The low bytes arrive as their glyphs.
    EXPECT_NE(out.find("☺"), std::string::npos);
    EXPECT_NE(out.find("◘"), std::string::npos);  // byte 8, not a backspace
    EXPECT_NE(out.find("←"), std::string::npos);  // byte 27, not an escape
  }
}

// The low four bits of an attribute are the foreground, the next three the background and the top
// one blinking. So 0x63 is cyan, 3, on brown, 6, which are 36 and 43 in ANSI order, and 0x8F is
// blinking bright white on black. In monochrome a blue foreground becomes an underline.
TEST(TerminalStyle, PcAttributesInEachMode) {
  struct Case {
    uint8_t attr;
    ColourMode mode;
    const char* sgr;
  };
  const Case cases[] = {
      // PC blue (1) is ANSI 4 and PC red (4) is ANSI 1; bright foregrounds use 90-97.
      {0x1F, ColourMode::kSixteenColours, "\x1b[0;97;44m"},
      {0x4E, ColourMode::kSixteenColours, "\x1b[0;93;41m"},
      {0x01, ColourMode::kSixteenColours, "\x1b[0;34;40m"},
      {0x63, ColourMode::kSixteenColours, "\x1b[0;36;43m"},
      {0x8F, ColourMode::kSixteenColours, "\x1b[0;5;97;40m"},
      {0x08, ColourMode::kSixteenColours, "\x1b[0;90;40m"},
      // Eight colours: bright is bold.
      {0x1F, ColourMode::kEightColours, "\x1b[0;1;37;44m"},
      {0x24, ColourMode::kEightColours, "\x1b[0;31;42m"},
      // Monochrome: the terminal's own colours.
      {0x07, ColourMode::kMonochrome, "\x1b[0m"},
      {0x70, ColourMode::kMonochrome, "\x1b[0;7m"},
      {0x0F, ColourMode::kMonochrome, "\x1b[0;1m"},
      {0x87, ColourMode::kMonochrome, "\x1b[0;5m"},
      {0x8F, ColourMode::kMonochrome, "\x1b[0;1;5m"},
      {0x01, ColourMode::kMonochrome, "\x1b[0;4m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sgr(c.attr, c.mode), c.sgr) << "attribute " << std::hex << int(c.attr);
  }
}

TEST(TerminalStyle, ChangesSendOnlyWhatDiffers) {
  auto change = [](uint8_t from, uint8_t to, ColourMode mode) {
    std::string out;
    AppendStyleChange(out, StyleForAttribute(from, mode), StyleForAttribute(to, mode));
    return out;
  };
  EXPECT_EQ(change(0x1F, 0x1F, ColourMode::kSixteenColours), "");
  EXPECT_EQ(change(0x1F, 0x4F, ColourMode::kSixteenColours), "\x1b[41m");
  EXPECT_EQ(change(0x1F, 0x9F, ColourMode::kSixteenColours), "\x1b[5m");
  // Blinking stops (25) and bright white turns to light grey (37), while the blue background is
  // the same and is not sent.
  EXPECT_EQ(change(0x9F, 0x17, ColourMode::kSixteenColours), "\x1b[25;37m");
  // Bright is bold in this mode, so turning bold off is the whole change.
  EXPECT_EQ(change(0x1F, 0x17, ColourMode::kEightColours), "\x1b[22m");
  EXPECT_EQ(change(0x70, 0x07, ColourMode::kMonochrome), "\x1b[27m");
}

// The rows of text a notice writes, each placed by its own cursor move.
std::vector<std::string> NoticeRows(const std::string& out) {
  std::vector<std::string> rows;
  // Starts after the clearing prefix, because its own cursor move would otherwise count as a row.
  std::size_t at = out.find("H", std::string_view("\x1b[0m\x1b[H\x1b[2J").size());
  while (at != std::string::npos) {
    std::size_t next = out.find("\x1b[", at);
    // A row's text runs from the H that ends its move to the next escape, or to the end of the
    // output. The next H is looked for after that escape, so an H in the text does no harm.
    rows.push_back(out.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next == std::string::npos ? next : out.find("H", next);
  }
  return rows;
}

// The sizes go down to 0 x 0, where one row of at most one character is still allowed.
TEST(TooSmallNotice, FitsTheWindowAndSaysWhatIsNeeded) {
  for (auto [columns, rows] : {std::pair{79, 25}, {40, 10}, {12, 3}, {1, 1}, {0, 0}}) {
    std::string out = TooSmallNotice(columns, rows);
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
    std::vector<std::string> text = NoticeRows(out);
    EXPECT_GE(text.size(), 1u);
    EXPECT_LE(static_cast<int>(text.size()), std::max(rows, 1));
    for (const std::string& row : text)
      EXPECT_LE(static_cast<int>(row.size()), std::max(columns, 1)) << row;
    for (char c : out) ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == 0x1B);
  }
  std::string words;
  // The notice is wrapped to the window, so its rows are joined with blanks to find a sentence
  // that runs over a line end.
  for (const std::string& row : NoticeRows(TooSmallNotice(60, 20))) words += row + " ";
  EXPECT_NE(words.find("80 columns and 25 rows; this one is 60 x 20."), std::string::npos) << words;
}

}  // namespace
}  // namespace kirvo
