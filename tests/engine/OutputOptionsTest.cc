// The output options screen of the Interactive run.
#include <gtest/gtest.h>

#include "engine/OutputOptions.h"
#include "support/NumberedHelp.h"
#include "support/TestWorld.h"

namespace kirvo::testing {
namespace {

// Scripts keys into a test terminal, calls SetOutputOptions and checks the screens, the return
// value and two session flags. Enter ends the screen with false and keeps the choices; Esc ends it
// with true and undoes them. The terminal keeps one screen for each key awaited, so
// ScreensAtKeys()[n] is what stood before the key after the first n was taken.
class OutputOptionsTest : public ::testing::Test {
 protected:
  OutputOptionsTest() {
    t.session.ColourDisplay = true;
    // The Edit/Run menu's window is cleared by the screen.
    t.console.SetWindow(9, 2, 80, 25);
  }
  TestWorld t;
};

TEST_F(OutputOptionsTest, BoxValuesAndHints) {
  // This text is missing from the expected picture, so the screen must have cleared it.
  t.console.Write("left over");
  t.keys.Script("<Enter>");
  EXPECT_FALSE(SetOutputOptions(t.world));
  const Screen& s = t.keys.ScreensAtKeys()[0];
  EXPECT_TRUE(ScreenMatches(s, R"(





                  ╔═════════════════════════════════════════╗
              ╔═══╣  SET OUTPUT OPTIONS (Interactive Mode)  ╠═══╗
              ║   ╚═════════════════════════════════════════╝   ║
              ║                                                 ║
              ║        Show Orthographic rules?      No         ║
              ║                                                 ║
              ║        Show Persistent rules?        No         ║
              ║                                                 ║
              ╚═════════════════════════════════════════════════╝

              <↑>, <↓> --  to move highlight
              Spacebar -- to toggle Yes/No
              <Enter> -- to proceed
)"));
  // The highlighted value is white on red, the other in the normal colours.
  EXPECT_EQ(s.At(54, 11).attr, 0x4F);
  EXPECT_EQ(s.At(54, 13).attr, 0x1F);
  // On return the default window must be in force, not the narrower one the fixture set.
  EXPECT_EQ(t.console.Window(), TextWindow{});
}

TEST_F(OutputOptionsTest, KeysSetTheHighlightedOption) {
  struct Case {
    const char* what;
    bool orthographic, persistent;  // before
    const char* keys;               // Enter follows
    bool wantOrthographic, wantPersistent;
  };
  // In the fifth row Down moves to the persistent option, Y sets it, Up moves back and y sets the
  // orthographic one, so both end as Yes.
  const std::vector<Case> cases = {
      {"Space toggles the first option", false, false, "<Space>", true, false},
      {"Space twice leaves it as it was", true, false, "<Space*2>", true, false},
      {"Y on Yes leaves Yes", true, false, "Yy", true, false},
      {"N, in either case", true, true, "n<Down>N", false, false},
      {"Down and Up both switch options", false, false, "<Down>Y<Up>y", true, true},
      {"other keys are ignored", false, false, "x<PgDn><Tab>", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one session, so both flags are set anew before each.
    t.session.showOrthographic = c.orthographic;
    t.session.showPersistent = c.persistent;
    t.keys.Script(c.keys).Script("<Enter>");
    EXPECT_FALSE(SetOutputOptions(t.world));
    EXPECT_EQ(t.session.showOrthographic, c.wantOrthographic);
    EXPECT_EQ(t.session.showPersistent, c.wantPersistent);
  }
}

TEST_F(OutputOptionsTest, EscPutsBothOptionsBack) {
  t.session.showPersistent = true;
  // Y turns the first option on and N turns the second off, so both differ from their start values
  // when Esc is pressed and both have to be put back.
  t.keys.Script("Y<Down>N<Esc>");
  EXPECT_TRUE(SetOutputOptions(t.world));
  EXPECT_FALSE(t.session.showOrthographic);
  EXPECT_TRUE(t.session.showPersistent);
  // The values were shown again after every key, the highlight following the option.
  const Screen& afterDown = t.keys.ScreensAtKeys()[2];
  EXPECT_EQ(afterDown.At(54, 11).ch, 'Y');
  EXPECT_EQ(afterDown.At(54, 11).attr, 0x1F);
  EXPECT_EQ(afterDown.At(54, 13).attr, 0x4F);
}

TEST_F(OutputOptionsTest, F1ShowsTopicFifteenAndTheScreenGoesOn) {
  testing::WriteNumberedHelpFile(t.dir);
  // The x only closes the help, and Space then toggles the first option. Screen 1 is therefore the
  // help topic, and screen 3, awaiting Enter, shows the new Yes.
  t.keys.Script("<F1>x<Space><Enter>");
  EXPECT_FALSE(SetOutputOptions(t.world));
  EXPECT_EQ(testing::HelpTopicShown(t.keys.ScreensAtKeys()[1]), 15);
  EXPECT_TRUE(t.session.showOrthographic);
  EXPECT_EQ(t.keys.ScreensAtKeys()[3].At(54, 11).ch, 'Y');
}

}  // namespace
}  // namespace kirvo::testing
