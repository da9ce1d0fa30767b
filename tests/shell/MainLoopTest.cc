/*
 * Runs the program from its start to its end on scripted keys and checks the recorded screens, the
 * session flags and the catalogue. StartUp shows the opening help, or a warning when the help file
 * is missing, and resets the state. RunProgram then moves between the Choose Model and Edit/Run
 * menus until Esc in the first ends it. One screen is recorded for each key read, so a screen's
 * index is the number of keys before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/StartUp.h"
#include "support/TestWorld.h"

namespace kirvo {
namespace {

using testing::ScreenMatches;
using testing::TestWorld;

bool Shows(const Screen& s, const std::string& text) {
  return s.Text().find(text) != std::string::npos;
}

TEST(RunProgram, WithoutHelpFileWarnsOnceThenChoosesAndEndsClean) {
  TestWorld t;
  t.keys.Script("<F1><Esc>");  // F1 answers the warning: read whole
  RunProgram(t.world);
  const auto& screens = t.keys.ScreensAtKeys();
  // Two keys and two screens: F1 must leave nothing behind that the menu would read as another
  // key.
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(
      ScreenMatches(screens[0], R"(┌────────────────────────────────────────────────────────────┐
│  Cannot find file KIRVO.HLP.  Be sure you are working      │
│  in the same directory where this and KIRVO's other        │
│  data files are located.  Now press any key to continue.   │
└────────────────────────────────────────────────────────────┘
)"));
  EXPECT_EQ(screens[0].At(1, 1).attr, 0x1F) << "white on blue on a colour display";
  EXPECT_TRUE(Shows(screens[1], "CHOOSE MODEL"));
  EXPECT_TRUE(ScreenMatches(t.console.screen(), ""));
  EXPECT_TRUE(t.console.CursorVisible());
  EXPECT_TRUE(t.session.QuitProgram);
}

TEST(StartUp, OpensWithHelpTopic1) {
  TestWorld t;
  t.dir.Write("KIRVO.HLP", "\xE3\r\nWelcome to KIRVO\r\n\xE3\r\n");
  // These fields start with values unlike the expected ones, so the checks below show that StartUp
  // sets them itself.
  t.session.HelpPage = 5;
  t.session.ScreenLines = 20;
  t.session.QuitProgram = true;
  t.catalogue.CurrentModel = 4;
  t.keys.Script("<Space>");
  StartUp(t.world);
  ASSERT_EQ(t.keys.ScreensAtKeys().size(), 1u);
  EXPECT_TRUE(Shows(t.keys.ScreensAtKeys()[0], "║Welcome to KIRVO"));
  EXPECT_FALSE(t.console.CursorVisible()) << "hidden while the program runs";
  EXPECT_EQ(t.session.ScreenLines, 24);
  EXPECT_FALSE(t.session.QuitProgram);
  EXPECT_TRUE(t.session.RescanModels);
  EXPECT_EQ(t.catalogue.CurrentModel, 1);
}

TEST(RunProgram, AChosenModelIsHandedOnAndDroppedBeforeChoosingAgain) {
  TestWorld t;
  t.dir.Write("kirvo.hlp", "\xE3\r\nhelp\r\n");
  t.dir.Write("LATIN.ALF", "x");
  // Something is put in the arena before the mark is taken, so the release must go back to this
  // mark and not empty the arena.
  t.model.arena.New<int>(1);
  const Arena::Mark before = t.model.arena.GetMark();
  const uint64_t revision = t.model.revision;
  // Keys: the opening help, Enter on LATIN, the box about its empty alphabet file, Esc in the
  // Edit/Run menu, Esc in the Choose Model menu.
  t.keys.Script("<Space><Enter><Space><Esc><Esc>");
  RunProgram(t.world);
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_TRUE(Shows(screens[3], "EDIT OR RUN MODEL \"LATIN\""));
  EXPECT_TRUE(t.session.LeaveEditRun);
  EXPECT_TRUE(Shows(screens[4], "CHOOSE MODEL"));
  EXPECT_GT(t.model.revision, revision) << "the model was released";
  EXPECT_EQ(t.model.arena.GetMark(), before);
  EXPECT_EQ(t.catalogue.CurrentModel, 2) << "the menu opens on the model last worked on";
}

TEST(RunProgram, MonochromeKeepsTheConsoleColours) {
  TestWorld t;
  t.session.ColourDisplay = false;
  t.dir.Write("LATIN.ALF", "x");
  // No help file is written, so Space answers the warning and the Choose Model menu is screen 1.
  t.keys.Script("<Space><Esc>");

  RunProgram(t.world);
  const Screen& menu = t.keys.ScreensAtKeys().at(1);
  EXPECT_EQ(menu.At(1, 1).attr, 0x07);
  EXPECT_EQ(menu.At(10, 13).attr, 0x07) << "no light green hint";
  EXPECT_EQ(menu.At(52, 13).attr, 0x70) << "LATIN highlighted black on light grey";
}

}  // namespace
}  // namespace kirvo
