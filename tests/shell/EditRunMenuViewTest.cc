// The VIEW items of the Edit/Run menu: paging through the input and result files.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/EditRunMenuTestWorld.h"

namespace kirvo {
namespace {

using namespace kirvo::literals;
using testing::MenuTestWorld;

// The item the menu opens on when Alphabet, Makeup and Order all exist; the key scripts below
// count from it.
constexpr int kInteractive = 4;

std::string NumberedLines(int count) {
  std::string file;
  for (int i = 1; i <= count; ++i) file += "line " + std::to_string(100 + i).substr(1) + "\r\n";
  return file;
}

// The text of the menu window's row (screen row = row + 1).
std::string WindowRow(const Screen& s, int row) {
  // Screen column 9 is column 1 of the menu window, so the text starts at the window's left edge.
  return MenuTestWorld::Cells(s, row + 1, 9);
}

// Keys that choose Pair Input (no hot key) from the item the menu starts on.
void ChoosePairInput(MenuTestWorld& t) {
  // Four steps down from Interactive, item 4, reach item 8. With a model that opens on another
  // item these keys would choose something else.
  t.keys.Script("<Down*4><Enter>");
}

void ChooseSingletonInput(MenuTestWorld& t) {
  // PgDn goes to the last item, 12, and Up to 11, whatever item is current.
  t.keys.Script("<PgDn><Up><Enter>");
}

// A key pressed while a page is shown: the pager drops keys typed before it began.
void AnswerPage(MenuTestWorld& t, const std::string& key) {
  // Needed for the first page of a file. Later pages of the same file take plain keys, as the
  // paging has begun by then.
  t.keys.Script("<Polls:1>" + key);
}

// The keys that choose a VIEW item, and the two full rows of its box that differ between items,
// frame included.
struct RefusalCase {
  const char* name;
  const char* keys;
  const char* first;
  const char* second;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class EditRunMenuViewRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EditRunMenuViewRefusal, NamesTheMissingFileAndEscLeaves) {
  const RefusalCase& c = GetParam();
  // The same box is answered once with Space and once with Esc, each in a new world so that no
  // state carries over.
  for (uint8_t answer : {uint8_t{' '}, key::kEsc}) {
    MenuTestWorld t;
    t.keys.Script(c.keys).Key(answer);
    // Space returns to the menu, which then needs an Esc of its own. Esc on the box leaves the
    // menu directly.
    if (answer != key::kEsc) t.keys.Script("<Esc>");
    t.Run();
    const auto& screens = t.keys.ScreensAtKeys();
    // Counts keys, not characters: "<Down*4><Enter>" is 5 keys, read on screens 0 to 4, so screen
    // 5 is the box waiting for its answer.
    const std::size_t keys = ParseKeyScript(c.keys).size();
    const Screen& box = screens[keys];
    std::string shown;
    for (int r = 8; r <= 13; ++r) shown += MenuTestWorld::Cells(box, r, 5, 66) + "\n";
    EXPECT_EQ(shown, std::string("┌────────────────────────────────────────────┐\n"
                                 "│                                            │\n") +
                         c.first + "\n" + c.second + "\n" +
                         "│                                            │\n"
                         "└────────────────────────────────────────────┘\n");
    EXPECT_TRUE(t.session.LeaveEditRun);
    // One more screen for the box, and after Space a second for the menu. For "g" that makes 2
    // with Esc and 3 with Space.
    EXPECT_EQ(screens.size(), keys + (answer == key::kEsc ? 1 : 2));
    // The screen under the box comes back, and the menu starts over.
    if (answer != key::kEsc) {
      EXPECT_EQ(MenuTestWorld::Highlighted(screens.back()), kInteractive);
    }
  }
}

// The items without a hot key are reached from Interactive: 4 steps to item 8, 7 to item 11 and 8
// to item 12.
INSTANTIATE_TEST_SUITE_P(
    Items, EditRunMenuViewRefusal,
    ::testing::Values(RefusalCase{"PairInput", "<Down*4><Enter>",
                                  "│  SPANISH.PAR doesn't exist.                │",
                                  "│  Exit Kirvo and create this file.          │"},
                      RefusalCase{"GoodPairs", "g",
                                  "│  File GOOD.OUT doesn't exist.              │",
                                  "│  Run Pair batch to create this file.       │"},
                      RefusalCase{"BadPairs", "B", "│  File BAD.OUT doesn't exist.               │",
                                  "│  Run Pair batch to create this file.       │"},
                      RefusalCase{"SingletonInput", "<Down*7><Enter>",
                                  "│  SPANISH.SNG doesn't exist.                │",
                                  "│  Exit Kirvo and create this file.          │"},
                      RefusalCase{"SingletonOutput", "<Down*8><Enter>",
                                  "│  The file SINGLE.OUT doesn't exist.        │",
                                  "│  Run Singleton Batch to create it.         │"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(EditRunMenu, PagesAFileTwentyTwoLinesAtATime) {
  MenuTestWorld t;
  t.dir.Write("SPANISH.PAR", NumberedLines(50));
  ChoosePairInput(t);
  AnswerPage(t, "<Space>");
  // The two Spaces answer the second and third pages and Esc leaves the menu. With 5 keys to
  // choose the file and one for the first page, that makes 9.
  t.keys.Script("<Space*2><Esc>");
  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 9u) << "three pages, then the menu";
  const Screen& first = screens[5];
  EXPECT_EQ(WindowRow(first, 1), "line 01");
  EXPECT_EQ(WindowRow(first, 22), "line 22");
  EXPECT_EQ(WindowRow(first, 23), "");
  // Screen row 22 holds the F1 hint while the menu is shown. It is read from column 1 here, so the
  // 8 blanks are the columns left of the window.
  EXPECT_EQ(MenuTestWorld::Cells(first, 22, 1), "        line 21") << "the menu window was cleared";
  // The next pages follow on below, scrolling the window.
  EXPECT_EQ(WindowRow(screens[6], 23), "line 44");
  EXPECT_EQ(WindowRow(screens[6], 24), "");
  EXPECT_EQ(WindowRow(screens[7], 23), "line 50");
  EXPECT_EQ(MenuTestWorld::Highlighted(screens[8]), kInteractive);
}

TEST(EditRunMenu, EscEndsThePagingAndTheNextFileStartsAtItsTop) {
  MenuTestWorld t;
  t.dir.Write("SPANISH.PAR", NumberedLines(50));
  t.dir.Write("SPANISH.SNG", "fúmum\r\nmú:tum\r\n"_cp);
  ChoosePairInput(t);
  AnswerPage(t, "<Esc>");
  ChooseSingletonInput(t);
  AnswerPage(t, "<Space>");
  ChoosePairInput(t);
  AnswerPage(t, "<Esc>");
  t.keys.Script("<Esc>");
  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  // The three files take 5, 3 and 5 keys to choose and one each to answer, and the last Esc makes
  // 17. The pages are therefore screens 5, 9 and 15.
  ASSERT_EQ(screens.size(), 17u);
  EXPECT_EQ(MenuTestWorld::Highlighted(screens[6]), kInteractive) << "the menu after one page";
  EXPECT_EQ(WindowRow(screens[9], 1), "fúmum");
  EXPECT_EQ(WindowRow(screens[9], 2), "mú:tum");
  EXPECT_EQ(WindowRow(screens[9], 3), "");
  EXPECT_EQ(WindowRow(screens[15], 1), "line 01");
}

// A list typed in UTF-8 (and the results of its runs) is shown in the letters it spells; a
// character code page 437 lacks shows as "?".
TEST(EditRunMenu, AUtf8FileIsShownInItsLetters) {
  MenuTestWorld t;
  // The first line has ú as one character, the second as u with a combining accent; both must come
  // out as the single letter ú. The last character is the one code page 437 lacks.
  t.dir.Write("SPANISH.SNG", "f\xC3\xBAmum\r\nmu\xCC\x81:tum \xCA\x83\r\n");
  ChooseSingletonInput(t);
  AnswerPage(t, "<Esc>");
  t.keys.Script("<Esc>");
  t.Run();
  // The last screen is the menu reading Esc, so the page is the one before it.
  const Screen& page = t.keys.ScreensAtKeys().at(t.keys.ScreensAtKeys().size() - 2);
  EXPECT_EQ(WindowRow(page, 1), "fúmum");
  EXPECT_EQ(WindowRow(page, 2), "mú:tum ?");
}

TEST(EditRunMenu, KeysTypedBeforeThePagingDoNotAnswerIt) {
  MenuTestWorld t;
  t.dir.Write("SPANISH.PAR", NumberedLines(30));
  ChoosePairInput(t);
  t.keys.Script("<Esc>x");  // typed ahead, before the first page is shown
  AnswerPage(t, "<Space>");
  t.keys.Script("<Space><Esc>");
  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  // Ten keys are scripted but eight screens recorded: the dropped Esc and x leave none. Had Esc
  // been taken, the paging would have ended on the first page.
  ASSERT_EQ(screens.size(), 8u);
  EXPECT_EQ(WindowRow(screens[5], 22), "line 22");
  EXPECT_EQ(WindowRow(screens[6], 23), "line 30") << "the second page was shown";
}

TEST(EditRunMenu, LinesAreShownAsReadAsGlyphsUpToCtrlZ) {
  MenuTestWorld t;
  const std::string longLine(300, 'x');
  // The lines end in CR LF, LF alone and CR alone, and each ending must start one new row. The
  // control bytes inside the second line are to be drawn, not carried out.
  t.dir.Write("single.out", longLine + "\r\nbell\abs\bend\x1b\r\nunix\nmac\rlast\x1Ahidden\r\n");
  t.keys.Script("<PgDn><Enter>");
  AnswerPage(t, "<Space>");
  t.keys.Script("<Esc>");
  t.Run();
  const Screen& page = t.keys.ScreensAtKeys()[2];
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(WindowRow(page, row), std::string(72, 'x'));
  // 255 characters fill three rows of 72, which is 216, and leave 39 for the fourth. The other 45
  // of the 300 are dropped and do not run on into row 5.
  EXPECT_EQ(WindowRow(page, 4), std::string(255 - 3 * 72, 'x')) << "cut at 255 characters";
  EXPECT_EQ(WindowRow(page, 5), "bell•bs◘end←");
  EXPECT_EQ(WindowRow(page, 6), "unix");
  EXPECT_EQ(WindowRow(page, 7), "mac");
  EXPECT_EQ(WindowRow(page, 8), "last");
  EXPECT_EQ(WindowRow(page, 9), "") << "Ctrl-Z ends the file";
  EXPECT_EQ(t.keys.Bells(), 0);
}

TEST(EditRunMenu, PairResultsNotWrittenInThisSessionAreNotShown) {
  MenuTestWorld t;
  t.dir.Write("SPANISH.PAR", "lúpum lobo\r\n"_cp);
  t.dir.Write("GOOD.OUT", "fócum > fuego\r\n"_cp);  // from an earlier use of the program
  t.calls.runModel = [&t](World&, const RunRequest&) {
    // Every pair wrong.
    t.dir.Write("GOOD.OUT", "");
    t.dir.Write("BAD.OUT", "lúpum > lobo\r\n"_cp);
    RunOutcome outcome;
    outcome.saved = true;
    // Just a wrong pair is reported, so after the run Bad Pairs opens its file while Good Pairs
    // still has nothing to show.
    outcome.wrong = 1;
    return outcome;
  };
  // GOOD.OUT has a line at this point, but no run of this session wrote it, so the message appears
  // in its place. A plain Esc answers the message, which does not wait like a page.
  t.keys.Script("g<Esc>");
  t.keys.Script("pG<Space>");
  t.keys.Script("b");
  AnswerPage(t, "<Space>");
  t.keys.Script("<Esc>");

  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 8u);
  // Screen 1 follows the g before the run and screen 4 the G after it; the message is the same for
  // an old file and for an empty new one.
  for (int i : {1, 4}) {
    EXPECT_EQ(WindowRow(screens[i], 1), "No Good pairs.") << i;
    EXPECT_EQ(WindowRow(screens[i], 2), "") << i;
    EXPECT_EQ(MenuTestWorld::Cells(screens[i], 3, 1), "") << "the window is cleared";
  }
  EXPECT_EQ(MenuTestWorld::Highlighted(screens[2]), kInteractive) << "Esc there does not leave";
  EXPECT_EQ(WindowRow(screens[6], 1), "lúpum > lobo");
}

}  // namespace
}  // namespace kirvo
