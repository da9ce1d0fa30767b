/*
 * Runs the model menu as a whole in a test world of files, scripted keys and a screen, then checks
 * what it showed and what it left behind. A test writes its files and its keys first, and then
 * scans and opens the menu in one call. One screen is kept for each key read, so screens[n] is
 * what stood there when key n, counted from 0, was taken. The outcome is read from the quit flag,
 * the catalogue's current entry and name, and the files still present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelScan.h"
#include "platform/Cp437.h"
#include "shell/ChooseModel.h"
#include "support/TestWorld.h"

namespace kirvo {
namespace {

using testing::ScreenMatches;
using testing::TestWorld;

// The low four bits are the text colour and the upper ones the background, so the two differ in
// background alone.
constexpr uint8_t kNormal = 0x1F, kHighlight = 0x4F;
// Columns 23 to 48 of the menu's row 9, where the question boxes go.
constexpr const char* kMenuRow9 = "══════════╝        ║      ";

// Starting at 11 gives each number two digits, so alphabetical and numeric order agree: MODEL11 is
// entry 2, right after (new).
void Models(TestWorld& t, int count) {
  for (int i = 1; i <= count; ++i) t.dir.Write("MODEL" + std::to_string(10 + i) + ".ALF", "x");
}

void ScanAndChoose(TestWorld& t) {
  // The scan must come first, as it fills the list that the menu shows.
  ScanModels(t.world);
  ChooseModel(t.world);
}

// The text of columns first..last of a row, as UTF-8.
std::string Cells(const Screen& s, int row, int first, int last = Screen::kColumns) {
  std::string cp437;
  for (int c = first; c <= last; ++c) cp437 += static_cast<char>(s.At(c, row).ch);
  // A box character takes three bytes in UTF-8, so substr on the result counts columns only where
  // the text is plain ASCII.
  return Cp437ToUtf8(cp437);
}

// The list's part of a row.
std::string ListRow(const Screen& s, int row) {
  // From column 52 to the edge are 29 columns, hence the 29 spaces of a blank row in the tests.
  return Cells(s, row, 52);
}

// The menu box's left edge on rows 7 to 15, gone under a box or a cleared screen.
std::string MenuEdge(const Screen& s, int row) {
  return Cells(s, row, 1, 7);
}

TEST(ChooseModel, MenuLayout) {
  // The file latin.sng must join the LATIN entry in spite of its small letters and show there as
  // S.
  TestWorld t;
  t.dir.Write("LATIN.ALF", "x");
  t.dir.Write("latin.sng", "x");
  t.dir.Write("ROMANCE.MAK", "x");
  t.keys.Script("<Esc>");
  ScanAndChoose(t);
  // This is the menu as it stood at <Esc>; the live screen is cleared by the time the call
  // returns.
  const Screen& shown = t.keys.Presented();
  EXPECT_TRUE(ScreenMatches(shown, R"(

   ╔═╗ ╦ ╦ ╔═╗ ╔═╗ ╔═╗ ╦═╗   ╦╗╔╦ ╔═╗ ╦═╗ ╦═╗ ╦
   ║   ╠═╣ ║ ║ ║ ║ ╚═╗ ╠╣    ║╚╝║ ║ ║ ║ ║ ╠╣  ║
   ╚═╝ ╩ ╩ ╚═╝ ╚═╝ ╚═╝ ╩═╝   ╩  ╩ ╚═╝ ╩═╝ ╩═╝ ╩═╝

               ╔════════════════╗
      ╔════════╣  CHOOSE MODEL  ╠════════╗
      ║        ╚════════════════╝        ║
      ║                                  ║
      ║  Press <↑> or <↓>, then <Enter>  ║   \     (new)      .  .  .  .  .
      ║                                  ╠════>    LATIN      A  .  .  .  S
      ║  <F1> = Help, <Esc> = Quit       ║   /     ROMANCE    .  M  .  .  .
      ║                                  ║
      ╚══════════════════════════════════╝


 ┌────────────────────┐
 │ Which files exist? │
 │   A = Alphabet     │
 │   M = Makeup       │
 │   O = Order        │
 │   P = Pairs        │
 │   S = Singletons   │
 └────────────────────┘
)",
                            // The current model's name highlighted, the help hint light green.
                            R"(










                                                   HHHHH
         GGGGGGGGGGG
)"));
  EXPECT_TRUE(t.session.QuitProgram);
  EXPECT_TRUE(ScreenMatches(t.console.screen(), "")) << "the screen is cleared on the way out";
}

// The expected tops follow 12 - (entries - 1) / 2 in whole numbers: 19 entries start on row 12 - 9
// = 3 and end on row 21, and 2 entries start on row 12 just as one does.
TEST(ChooseModel, TheListIsCentred) {
  struct Case {
    int entries, top;
  } cases[] = {{1, 12}, {2, 12}, {5, 10}, {19, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    TestWorld t;
    // The entry (new) counts too, so one file fewer is needed.
    Models(t, c.entries - 1);
    t.keys.Script("<Esc>");
    ScanAndChoose(t);
    const Screen& shown = t.keys.Presented();
    EXPECT_EQ(ListRow(shown, c.top).substr(0, 5), "(new)");
    EXPECT_EQ(ListRow(shown, c.top - 1), std::string(29, ' '));
    const int last = c.top + c.entries - 1;
    EXPECT_EQ(ListRow(shown, last).substr(0, 5), c.entries == 1 ? "(new)" : "MODEL");
    if (last < 25) {
      EXPECT_EQ(ListRow(shown, last + 1), std::string(29, ' '));
    }
  }
  TestWorld empty;
  empty.keys.Script("<Esc>");
  ScanAndChoose(empty);
  EXPECT_EQ(ListRow(empty.keys.Presented(), 12), "(new)      .  .  .  .  .     ");
}

// The highlight starts on entry 2 of 4, the first model. Two steps up go to 1 and then round to 4;
// three steps down go to 3, 4 and round to 1.
TEST(ChooseModel, MovesWrapAndJump) {
  struct Case {
    const char* keys;
    int highlighted;
  } cases[] = {
      {"", 2},      {"<Up>", 1},   {"<Up*2>", 4},      {"<Down*2>", 4}, {"<Down*3>", 1},
      {"<End>", 4}, {"<PgDn>", 4}, {"<End><Home>", 1}, {"<PgUp>", 1},   {"<Right><Ins>", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TestWorld t;
    Models(t, 3);                            // rows 11 to 14
    t.keys.Script(c.keys).Script("x<Esc>");  // other keys are ignored
    ScanAndChoose(t);
    const Screen& shown = t.keys.Presented();
    for (int entry = 1; entry <= 4; ++entry)
      EXPECT_EQ(shown.At(52, 10 + entry).attr, entry == c.highlighted ? kHighlight : kNormal)
          << "entry " << entry;
  }
}

TEST(ChooseModel, EnterChoosesTheHighlightedModel) {
  TestWorld t;
  Models(t, 3);
  t.keys.Script("<Down><Enter>");
  ScanAndChoose(t);
  EXPECT_FALSE(t.session.QuitProgram);
  // Entry 1 is (new) and MODEL11 is 2, so one step down is 3.
  EXPECT_EQ(t.catalogue.CurrentModel, 3);
  EXPECT_EQ(t.catalogue.ModelName, "MODEL12");
  EXPECT_TRUE(ScreenMatches(t.console.screen(), ""));
}

// The name has to match as a whole but in any case of letters: latin.mak goes with LATIN, while
// LATINX.ALF stays.
TEST(ChooseModel, DeleteAsksAndRemovesOnlyThatModelsFiles) {
  TestWorld t;
  for (const char* f : {"LATIN.ALF", "latin.mak", "Latin.Par", "ROMANCE.ALF", "LATINX.ALF"})
    t.dir.Write(f, "x");
  t.keys.Script("<Del>y<Esc>");
  ScanAndChoose(t);
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 3u);
  const Screen& box = screens[1];
  EXPECT_EQ(Cells(box, 8, 23, 48), "┌───────────────────────┐ ");
  EXPECT_EQ(Cells(box, 9, 23, 48), "│ Do you really want    │ ");
  EXPECT_EQ(Cells(box, 13, 23, 48), "│ if not, any other key.│ ");
  EXPECT_EQ(Cells(box, 14, 23, 48), "└───────────────────────┘ ");
  EXPECT_EQ(Cells(box, 8, 1, 22), "      ╔════════╣  CHOO") << "the menu around the box";
  // 0x9F is 0x1F with the top bit, blinking, set. Column 32 is the first letter of "really" and
  // column 38 the space after it.
  EXPECT_EQ(box.At(32, 9).attr, 0x9F) << "really blinks";
  EXPECT_EQ(box.At(38, 9).attr, kNormal);

  for (const char* f : {"LATIN.ALF", "latin.mak", "Latin.Par"}) EXPECT_FALSE(t.dir.Exists(f)) << f;
  EXPECT_TRUE(t.dir.Exists("ROMANCE.ALF"));
  EXPECT_TRUE(t.dir.Exists("LATINX.ALF"));
  const Screen& after = screens[2];
  EXPECT_EQ(ListRow(after, 12).substr(0, 6), "LATINX");
  EXPECT_EQ(ListRow(after, 13).substr(0, 7), "ROMANCE");
  // Three entries now fill rows 11 to 13. LATINX has moved to row 12, where LATIN was, but doesn't
  // take over the highlight.
  EXPECT_EQ(after.At(52, 11).attr, kHighlight) << "(new) is the current entry";
  EXPECT_EQ(after.At(52, 12).attr, kNormal);
  EXPECT_EQ(Cells(after, 9, 23, 48), kMenuRow9) << "the box is gone";
}

TEST(ChooseModel, AnyOtherKeyKeepsTheModel) {
  TestWorld t;
  t.dir.Write("LATIN.ALF", "x");
  t.keys.Script("<Del><Down><Esc>");
  ScanAndChoose(t);
  EXPECT_TRUE(t.dir.Exists("LATIN.ALF"));
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 3u);
  // Whole screens are compared, highlight included, so the <Down> that closes the box must not
  // also move in the list.
  EXPECT_EQ(screens[2], screens[0]) << "the box closed, the menu as it was";
}

TEST(ChooseModel, DeleteOnNewDoesNothing) {
  TestWorld t;
  t.dir.Write("LATIN.ALF", "x");
  t.keys.Script("<Home><Del><Esc>");
  ScanAndChoose(t);
  // The screen is the one at <Esc>, when a question box would still cover this row.
  EXPECT_EQ(Cells(t.keys.Presented(), 9, 23, 48), kMenuRow9);
  EXPECT_TRUE(t.dir.Exists("LATIN.ALF"));
}

// With (new), 18 models make 19 entries. Choosing (new) then gives this box in place of the
// question for a name, which 17 models still allow.
TEST(ChooseModel, ArrayFullWith18Models) {
  TestWorld t;
  Models(t, 18);
  t.keys.Script("<Home><Enter><Space><Esc>");
  ScanAndChoose(t);
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 4u);
  for (int row = 8; row <= 12; ++row) {
    static const char* box[] = {"┌────────────────┐", "│ ARRAY FULL:    │", "│ DELETE A MODEL │",
                                "│ FOR SPACE.     │", "└────────────────┘"};
    EXPECT_EQ(Cells(screens[2], row, 23, 41), box[row - 8] + std::string(" "));
  }
  EXPECT_EQ(Cells(screens[3], 9, 23, 48), kMenuRow9) << "back to the list";
  EXPECT_TRUE(t.session.QuitProgram);
  EXPECT_TRUE(t.catalogue.ModelName.empty());
}

TEST(ChooseModel, With17ModelsANewNameIsAskedFor) {
  TestWorld t;
  Models(t, 17);
  // The first <Esc> leaves the question for a name, and the second quits the menu.
  t.keys.Script("<Home><Enter><Esc><Esc>");
  ScanAndChoose(t);
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 4u);
  EXPECT_EQ(screens[2].RowText(8).substr(9, 20), "Name your new model:");
  EXPECT_EQ(MenuEdge(screens[3], 8), "      ╔") << "the menu again";
  EXPECT_TRUE(t.session.QuitProgram);
}

// A singletons file alone doesn't put a name in use. The typed letters become capitals, and
// CurrentModel stays on 1, the entry of (new).
TEST(ChooseModel, ANameKnownOnlyBySingletonsIsANewModel) {
  TestWorld t;
  t.dir.Write("OSCAN.SNG", "x");
  t.keys.Script("<Home><Enter>oscan<Enter>");
  ScanAndChoose(t);
  EXPECT_FALSE(t.session.QuitProgram);
  EXPECT_EQ(t.catalogue.ModelName, "OSCAN");
  EXPECT_EQ(t.catalogue.CurrentModel, 1);
}

TEST(ChooseModel, ANameInUseIsRefused) {
  TestWorld t;
  // An order file alone, in small letters, is enough to put LATIN in use.
  t.dir.Write("latin.ord", "x");
  t.keys.Script("<Home><Enter>latin<Enter>");
  t.keys.Script("<Space><Esc>");
  ScanAndChoose(t);
  const auto& screens = t.keys.ScreensAtKeys();
  // The keys are <Home>, <Enter>, five letters, <Enter>, <Space> and <Esc>, so screen 8 is the
  // refusal waiting for <Space> and screen 9 the menu.
  ASSERT_EQ(screens.size(), 10u);
  // Six line breaks and the one that opens the raw string put the question on row 8.
  EXPECT_TRUE(ScreenMatches(screens[8], std::string(6, '\n') + R"(
         Name your new model:  LATIN▒▒▒
         
         ┌───────────────────────────────────────────────┐
         │ That name is already in use.                  │
         │ Press any key to return to Choose-Model menu. │
         └───────────────────────────────────────────────┘
)"));
  EXPECT_EQ(MenuEdge(screens[9], 8), "      ╔") << "the menu again";
  EXPECT_TRUE(t.session.QuitProgram);
  EXPECT_TRUE(t.catalogue.ModelName.empty());
}

TEST(ChooseModel, F1ShowsTopic2) {
  TestWorld t;
  // A line with the byte E3 stands before each topic, so the text after the second one is topic 2.
  t.dir.Write("kirvo.hlp", "\xE3\r\none\r\n\xE3\r\nChoose Model help\r\n");
  t.keys.Script("<F1><Space><Esc>");

  ScanAndChoose(t);
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(Cells(screens[1], 2, 1, 18), "║Choose Model help");
  EXPECT_EQ(screens[2], screens[0]) << "the menu comes back as it was";
}

}  // namespace
}  // namespace kirvo
