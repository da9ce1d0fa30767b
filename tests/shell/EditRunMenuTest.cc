// The Edit/Run menu's screen, statuses and keys.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/EditRunItems.h"
#include "shell/EditRunMenuTestWorld.h"
#include "support/NumberedHelp.h"

namespace kirvo {
namespace {

using namespace kirvo::literals;
using testing::AttributesMatch;
using testing::MenuTestWorld;
using testing::MonochromeLegend;
using testing::ScreenMatches;

// The menu's colours when it opens on Interactive: that item highlighted whole, the initial of
// every other item a hot key (even those without one), the F1 hint light green.
constexpr std::string_view kOpeningAttributes = R"(




                              C
                              C
                              C

                              HHHHHHHHHHH
                              C
                              C
                              C

                              C
                              C
                              C
                              C
                              C


        GGGGGGGGGGGG
)";

TEST(EditRunMenu, Layout) {
  // Without S in the flags, Singleton Batch shows "Needs    S." while the other runs are okay.
  MenuTestWorld t("AMOP");
  t.dir.Write("spanish.par", "lúpum lobo\r\n"_cp);
  // Empty files count as existing: Good Pairs shows "Exists" and Rule Trace "Okay". No batch run
  // has been made here, so the status of Rule Trace speaks for the file alone and not for whether
  // the trace would start.
  t.dir.Write("GOOD.OUT", "");
  t.dir.Write("trace.raw", "");
  // Both flags are turned on so that the checks after the run can see the menu turn them off.
  t.session.showOrthographic = true;
  t.session.showPersistent = true;
  t.keys.Script("<Esc>");
  t.Run();
  ASSERT_EQ(t.keys.ScreensAtKeys().size(), 1u);
  const Screen& s = t.keys.ScreensAtKeys()[0];
  // The line break right after the opening parenthesis stands for a blank row 1. The title box
  // thus begins on row 2 and Alphabet stands on row 6, as in kItemRows. The attribute map starts
  // the same way and must keep its rows in step with this picture.
  EXPECT_TRUE(ScreenMatches(s, R"(
                       ╔════════════════════════════════╗
        ╔══════════════╣  EDIT OR RUN MODEL "SPANISH"   ╠══════════════╗
        ║              ╚════════════════════════════════╝              ║
        ║                                                              ║
        ║                  ┌─ Alphabet          Exists                 ║
        ║      EDIT ───────┤  Makeup            Exists                 ║
        ║                  └─ Order             Exists                 ║
        ║                                                              ║
        ║                  ┌─ Interactive       Okay                   ║
        ║      RUN ────────┤  Pair Batch        Okay                   ║
        ║                  │  Singleton Batch   Needs    S.            ║
        ║                  └─ Rule Trace        Okay                   ║
        ║                                                              ║
        ║                  ┌─ Pair Input        Exists                 ║
        ║                  │  Good Pairs        Exists                 ║
        ║      VIEW ───────┤  Bad Pairs         Doesn't exist          ║
        ║                  │  Singleton Input   Doesn't exist          ║
        ║                  └─ Singleton Output  Doesn't exist          ║
        ║                                                              ║
        ╚══════════════════════════════════════════════════════════════╝
           F1 = Help
)",
                            kOpeningAttributes));
  EXPECT_TRUE(t.session.LeaveEditRun);
  EXPECT_FALSE(t.session.showOrthographic) << "a freshly loaded model starts with them off";
  EXPECT_FALSE(t.session.showPersistent);
  EXPECT_TRUE(t.log.empty());
}

TEST(EditRunMenu, MonochromeHotKeysAndHighlight) {
  MenuTestWorld t;
  // The same map of letters serves both displays. MonochromeLegend changes what the letters stand
  // for, so a moved item needs a change in one map.
  t.session.ColourDisplay = false;
  t.keys.Script("<Esc>");
  t.Run();
  // Hot keys and the current item black on light grey, the hint in the normal colours.
  EXPECT_TRUE(AttributesMatch(t.keys.ScreensAtKeys()[0], kOpeningAttributes, MonochromeLegend()));
}

// One state of catalogue and disk with what the menu shows for it. Items left out of statuses are
// not checked.
struct StatusCase {
  const char* name;
  // The letters of A, M, O, P and S that the catalogue has, independent of the files below.
  const char* flags;
  std::vector<const char*> files;  // on disk
  // The item highlighted before any key is taken: the first of Alphabet, Makeup and Order that is
  // missing, otherwise Interactive.
  int opensOn;
  std::vector<std::pair<int, const char*>> statuses;
  friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class EditRunMenuStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(EditRunMenuStatus, FromCatalogueAndDisk) {
  const StatusCase& c = GetParam();
  MenuTestWorld t(c.flags);
  // The content does not matter here, as the statuses ask whether a file is there.
  for (const char* f : c.files) t.dir.Write(f, "x\r\n");
  t.keys.Script("<Esc>");
  t.Run();
  const Screen& s = t.keys.ScreensAtKeys()[0];
  EXPECT_EQ(MenuTestWorld::Highlighted(s), c.opensOn);
  // Status drops trailing blanks but keeps those inside, so the expected text needs the four
  // blanks after "Needs".
  for (const auto& [item, status] : c.statuses)
    EXPECT_EQ(MenuTestWorld::Status(s, item), status) << "item " << item;
}

// Missing letters are listed in the order A, M, O and then P or S: no flags at all give Pair Batch
// "Needs    A. M. O. P.". "NoPairsFile" still opens on Interactive, because a missing input file
// does not move the highlight. In "ViewFilesOnDisk" SPANISH.PAR is on the disk but P is not in the
// flags, so Pair Input exists while Pair Batch still needs it.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditRunMenuStatus,
    ::testing::Values(StatusCase{"NoPairsFile",
                                 "AMOS",
                                 {},
                                 kInteractive,
                                 {{kInteractive, "Okay"},
                                  {kPairBatch, "Needs    P."},
                                  {kSingletonBatch, "Okay"},
                                  {kRuleTrace, "Needs    TRACE.RAW"}}},
                      StatusCase{"NoMakeup",
                                 "AOPS",
                                 {},
                                 kMakeup,
                                 {{kMakeup, "Doesn't exist"},
                                  {kInteractive, "Needs    M."},
                                  {kPairBatch, "Needs    M."}}},
                      StatusCase{"NewModel",
                                 "",
                                 {},
                                 kAlphabet,
                                 {{kAlphabet, "Doesn't exist"},
                                  {kOrder, "Doesn't exist"},
                                  {kInteractive, "Needs    A. M. O."},
                                  {kPairBatch, "Needs    A. M. O. P."},
                                  {kSingletonBatch, "Needs    A. M. O. S."},
                                  {kPairInput, "Doesn't exist"}}},
                      StatusCase{"NoOrder", "AM", {}, kOrder, {{kOrder, "Doesn't exist"}}},
                      // The VIEW statuses look at the disk, whatever the catalogue says.
                      StatusCase{"ViewFilesOnDisk",
                                 "AMO",
                                 {"spanish.sng", "bad.out", "Single.Out", "SPANISH.PAR"},
                                 kInteractive,
                                 {{kPairBatch, "Needs    P."},
                                  {kPairInput, "Exists"},
                                  {kGoodPairs, "Doesn't exist"},
                                  {kBadPairs, "Exists"},
                                  {kSingletonInput, "Exists"},
                                  {kSingletonOutput, "Exists"}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(EditRunMenu, ArrowsWrapAndPageKeysJump) {
  MenuTestWorld t;
  // From Interactive: Up x3 to Alphabet, Up wraps, Down wraps, PgDn, PgUp, Down.
  t.keys.Script("<Up*3><Up><Down><PgDn><PgUp><Down><Left>x<Esc>");
  t.Run();
  std::vector<int> shown;
  // A screen is recorded before its key takes effect, so eleven keys give eleven entries. The
  // first is the opening item, and the last three show Makeup after Down, after Left and after x.
  for (const Screen& s : t.keys.ScreensAtKeys()) shown.push_back(MenuTestWorld::Highlighted(s));
  EXPECT_EQ(shown,
            (std::vector<int>{kInteractive, kOrder, kMakeup, kAlphabet, kSingletonOutput, kAlphabet,
                              kSingletonOutput, kAlphabet, kMakeup, kMakeup, kMakeup}));
  EXPECT_TRUE(t.log.empty()) << "Left and unknown letters are ignored";
}

TEST(EditRunMenu, HotKeysMakeTheirItemCurrentAndCarryItOut) {
  MenuTestWorld t;
  // With the options given up, i and Enter each log "output options" and no run follows. The log
  // then has one entry for each of the five keys before Esc.
  t.cancelOptions = true;
  // Upper or lower case; each editor stand-in or run returns to a menu that starts over.
  t.keys.Script("amOi<Enter><Esc>");
  t.Run();
  EXPECT_EQ(t.log, (std::vector<std::string>{"alphabet editor", "makeup editor", "order editor",
                                             "output options", "output options"}));
  // Enter carried out the item the menu started over on.
  EXPECT_EQ(MenuTestWorld::Highlighted(t.keys.ScreensAtKeys().back()), kInteractive);
}

TEST(EditRunMenu, F1ShowsTheItemsTopicAndNothingForTheResultViewers) {
  MenuTestWorld t;
  // The topic numbers can be read back from the screen with this help file. They are the item
  // number plus 2: item 1 shows topic 3, and item 8 topic 10.
  testing::WriteNumberedHelpFile(t.dir);
  t.keys.Script("<PgUp><F1><Space>");    // Alphabet: topic 3
  t.keys.Script("<Down*7><F1><Space>");  // Pair Input: topic 10
  // No key follows to close a help page, since none opens. The PgDn scripted next has to reach the
  // menu.
  t.keys.Script("<Down><F1>");           // Good Pairs: nothing
  t.keys.Script("<PgDn><F1>");           // Singleton Output: nothing
  t.keys.Script("<Esc>");
  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  std::vector<int> topics;
  // Screens without a help topic give 0 and are skipped, so the list holds just the topics shown,
  // in order.
  for (const Screen& s : screens)
    if (const int topic = testing::HelpTopicShown(s)) topics.push_back(topic);
  EXPECT_EQ(topics, (std::vector<int>{3, 10}));
  // The items are drawn again in the menu window after the help.
  const Screen& afterHelp = screens[3];
  // PgUp, F1 and Space are keys 0 to 2, so screen 3 is the menu as the first Down is read. Help
  // keeps the current item, unlike a run or a refused trace, after which the menu starts over on
  // Interactive.
  EXPECT_EQ(MenuTestWorld::Highlighted(afterHelp), kAlphabet);
  EXPECT_EQ(MenuTestWorld::Status(afterHelp, kAlphabet), "Exists");
  EXPECT_TRUE(t.log.empty());
}

TEST(EditRunMenu, TheOrderItemOpensTheOrderEditor) {
  MenuTestWorld t("AOPS");
  // Replaces the recorders with the program's own calls, so that o reaches the real order editor.
  // That editor refuses here because the flags leave out M.
  t.calls = ProgramEditRunCalls();
  t.keys.Script("o<Space><Esc>");

  t.Run();
  const Screen& box = t.keys.ScreensAtKeys()[1];
  EXPECT_NE(box.Text().find("║   Makeup file must exist"), std::string::npos) << box.Text();
  // Back in the menu, the highlight is on the file still missing.
  EXPECT_EQ(MenuTestWorld::Highlighted(t.keys.ScreensAtKeys()[2]), kMakeup);
}

}  // namespace
}  // namespace kirvo
