// The runs and the Rule Trace started from the Edit/Run menu, and the boxes refusing them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/EditRunMenuTestWorld.h"

namespace kirvo {
namespace {

using namespace kirvo::literals;
using testing::Cp;
using testing::MenuTestWorld;
using testing::ScreenMatches;

// Item numbers run from 1 to 12 down the menu. They index kItemRows and are what Highlighted
// returns. Singleton Batch, 6, is written out where it is needed.
constexpr int kInteractive = 4, kPairBatch = 5;

// The cells of a rectangle of the screen, one UTF-8 line per row.
std::string Area(const Screen& s, int left, int top, int right, int bottom) {
  // Both corners belong to the rectangle: rows 10 to 14 give five lines, and columns 5 to 54 up to
  // 50 cells in each. Cells drops trailing blanks, so an empty row adds just its line break.
  std::string out;
  for (int r = top; r <= bottom; ++r) out += MenuTestWorld::Cells(s, r, left, right) + "\n";
  return out;
}

class EditRunMenuRunRefusal : public ::testing::TestWithParam<char> {};

// The flags leave out M alone, so one missing file is enough to refuse each of the three runs.
// Three keys are read and so three screens recorded: the menu, the box, and the menu again.
TEST_P(EditRunMenuRunRefusal, WithoutAlphabetMakeupAndOrder) {
  MenuTestWorld t("AOPS");
  // Esc only answers the box: the menu comes back with the same current item.
  t.keys.Script(std::string{GetParam()} + "<Esc><Esc>");
  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(Area(screens[1], 5, 10, 54, 14),
            "┌────────────────────────────────────────────────┐\n"
            "│  Alphabet, Makeup, and Order must all exist    │\n"
            "│  before you can run the model.                 │\n"
            "│  >>>  Press any key to continue.               │\n"
            "└────────────────────────────────────────────────┘\n");
  // The frame is on column 5 and two blanks follow, so column 8 holds the first ">" and column 13
  // the "P" of "Press". 0x9F is 0x1F plus the blink bit 0x80.
  EXPECT_EQ(screens[1].At(8, 13).attr, 0x9F) << ">>> blinks bright white";
  EXPECT_EQ(screens[1].At(13, 13).attr, 0x1F);
  const int item = GetParam() == 'i' ? kInteractive : GetParam() == 'p' ? kPairBatch : 6;
  EXPECT_EQ(MenuTestWorld::Highlighted(screens[2]), item);
  EXPECT_EQ(MenuTestWorld::Status(screens[2], item), "Needs    M.");
  // An empty log also means that the Interactive item was refused before its output options were
  // asked for.
  EXPECT_TRUE(t.log.empty());
  EXPECT_FALSE(t.session.BatchRunDone);
}

INSTANTIATE_TEST_SUITE_P(Runs, EditRunMenuRunRefusal, ::testing::Values('i', 'p', 's'));

TEST(EditRunMenu, InputRefusalsNameTheMissingFile) {
  MenuTestWorld t("AMO");
  // Five keys give five screens: the boxes for p and S are at 1 and 3, the menu at 0, 2 and 4. The
  // first Esc closes just its box, so the S after it still reaches the menu.
  t.keys.Script("p<Esc>S<Space><Esc>");
  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_EQ(Area(screens[1], 5, 10, 55, 15),
            "┌─────────────────────────────────────────────────┐\n"
            "│  Pair mode cannot run without the existence     │\n"
            "│  of Word Pairs (SPANISH.PAR).  Quit KIRVO,      │\n"
            "│  and use a word-processor to create that file.  │\n"
            "│  >>>  Now press any key to continue.            │\n"
            "└─────────────────────────────────────────────────┘\n");
  EXPECT_EQ(screens[1].At(8, 14).attr, 0x9F);
  EXPECT_EQ(MenuTestWorld::Highlighted(screens[2]), kPairBatch);
  // The right frame stays in place for the singletons file too.
  EXPECT_EQ(Area(screens[3], 5, 10, 55, 15),
            "┌─────────────────────────────────────────────────┐\n"
            "│  Singleton mode cannot run without the          │\n"
            "│  existence of SPANISH.SNG).  Quit KIRVO,        │\n"
            "│  and use a word-processor to create that file.  │\n"
            "│  >>>  Now press any key to continue.            │\n"
            "└─────────────────────────────────────────────────┘\n");
  EXPECT_TRUE(t.log.empty());
}

TEST(EditRunMenu, RunsSetTheRunStateTheirOwnWay) {
  MenuTestWorld t;
  t.dir.Write("Spanish.Par", "lúpum lobo\r\nmá:rem mar\r\n"_cp);
  t.dir.Write("SPANISH.SNG", "fúmum\r\n"_cp);
  // False means that the options were accepted. Both flags are turned on here so that the batch
  // entries, logged with orth=0 pers=0, show the menu turning them off before a batch run.
  t.calls.setOutputOptions = [&t](World& w) {
    t.log.push_back(std::string("output options orth=") + (w.session.showOrthographic ? "1" : "0"));
    w.session.showOrthographic = true;
    w.session.showPersistent = true;
    return false;
  };
  t.calls.runModel = [&t](World& w, const RunRequest& request) {
    t.log.push_back(MenuTestWorld::DescribeRun(w, request));
    RunOutcome outcome;
    outcome.saved = true;
    // One right pair and no wrong one reported: the menu then holds good pairs as written and bad
    // pairs as not, which the singleton run logs as good=1 bad=0.
    if (request.kind == RunKind::kPairBatch) outcome.right = 1;
    return outcome;
  };
  // The first interactive run still logs bad=1 and the pair run bad=0, so the old mark has to be
  // dropped before the pair run begins, not after it.
  t.session.badPairsWritten = true;  // from a run of another model
  t.keys.Script("ip");
  t.keys.Script(
      "s");  // keeps what the Pair Batch run wrote: it rewrites neither GOOD.OUT nor BAD.OUT
  t.keys.Script("i<Esc>");
  t.Run();
  EXPECT_EQ(t.log, (std::vector<std::string>{
                       "output options orth=0",
                       "interactive orth=1 pers=1 good=0 bad=1 input=none",
                       Cp("pair batch orth=0 pers=0 good=0 bad=0 input=lúpum lobo"_cp),
                       Cp("singleton batch orth=0 pers=0 good=1 bad=0 input=fúmum"_cp),
                       "output options orth=0",
                       "interactive orth=1 pers=1 good=1 bad=0 input=none",
                   }));
  // The interactive run made last does not take back what the batch runs set.
  EXPECT_TRUE(t.session.BatchRunDone);
}

TEST(EditRunMenu, InteractiveRunGivenUpInTheOptionsIsNotMade) {
  MenuTestWorld t;
  // Makes the options recorder return true, which gives the run up. The log then holds the options
  // entry with no "interactive" entry after it.
  t.cancelOptions = true;
  t.keys.Script("<Enter><Esc>");
  t.Run();
  EXPECT_EQ(t.log, (std::vector<std::string>{"output options"}));
  EXPECT_FALSE(t.session.BatchRunDone);
}

TEST(EditRunMenu, InputFileGoneSinceTheScanIsReportedAndNothingRuns) {
  // The flags say that a pairs file exists, but none is written to the disk. The check behind
  // "Needs    P." therefore passes, and the refusal comes from opening the file.
  MenuTestWorld t("AMOPS");
  t.session.showOrthographic = true;
  t.keys.Script("p<Space><Esc>");
  t.Run();
  const std::string box = t.keys.ScreensAtKeys()[1].Text();
  EXPECT_NE(box.find("File \"SPANISH.PAR\":"), std::string::npos) << box;
  EXPECT_NE(box.find("The batch run cannot start."), std::string::npos) << box;
  EXPECT_TRUE(t.log.empty());
  EXPECT_FALSE(t.session.BatchRunDone);
}

TEST(EditRunMenu, TraceRefusalBoxAndItsKeys) {
  MenuTestWorld t;
  t.dir.Write("TRACE.RAW", "1 2 ");  // from an earlier use of the program
  // Down moves to Pair Batch first, so that a menu starting over on Interactive can be told from
  // one that kept its item. With the r that follows, the box is screens 2 and 4.
  t.keys.Script("<Down>R<Space>");
  t.keys.Script("r<Esc>");
  t.Run();
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 5u) << "Esc on the box leaves the menu";
  EXPECT_EQ(Area(screens[2], 20, 8, 55, 16),
            "┌──────────────────────────────────┐\n"
            "│                                  │\n"
            "│  Before running Rule Trace,      │\n"
            "│  first carry out a Batch run --  │\n"
            "│  Pair or Singleton.              │\n"
            "│                                  │\n"
            "│   Press any key to continue.     │\n"
            "│                                  │\n"
            "└──────────────────────────────────┘\n");
  // Row 17 lies just under the box and holds the Bad Pairs item while the menu is shown, so more
  // than the box's own rows must be cleared.
  EXPECT_EQ(MenuTestWorld::Cells(screens[2], 17, 20, 66), "") << "the box area is cleared";
  // Any other key: the menu starts over, on Interactive again.
  EXPECT_EQ(MenuTestWorld::Highlighted(screens[3]), kInteractive);
  EXPECT_TRUE(t.session.LeaveEditRun);
  EXPECT_TRUE(t.log.empty());
  EXPECT_FALSE(t.session.RuleNamesCleared);
}

// The three conditions for a Rule Trace and whether it is expected to start. GoogleTest finds
// PrintTo through the argument's type and shows a failing case by its name.
struct TraceCase {
  const char* name;
  bool batchRunDone;
  bool traceOnDisk;
  bool rulesCleared;
  bool traced;
  friend void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }
};

class EditRunMenuTrace : public ::testing::TestWithParam<TraceCase> {};

TEST_P(EditRunMenuTrace, NeedsABatchRunTraceRawAndTheRules) {
  const TraceCase& c = GetParam();
  MenuTestWorld t;
  if (c.traceOnDisk) t.dir.Write("trace.raw", "1 2 ");
  t.session.BatchRunDone = c.batchRunDone;
  t.session.RuleNamesCleared = c.rulesCleared;
  // A trace that starts leaves the menu by itself, so no Esc is scripted for it. A refused one
  // needs the Esc to answer its box.
  t.keys.Script(c.traced ? "r" : "r<Esc>");
  t.Run();
  EXPECT_EQ(t.log, c.traced ? std::vector<std::string>{"rule trace"} : std::vector<std::string>{});
  EXPECT_TRUE(t.session.LeaveEditRun);
  // Starting the trace sets RuleNamesCleared; a refusal leaves it as it was, which matters for the
  // case where it was set beforehand.
  EXPECT_EQ(t.session.RuleNamesCleared, c.traced || c.rulesCleared);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
}

// Each refused case spoils exactly one of the three conditions of "Ready", so each condition is
// shown to be needed by itself.
INSTANTIATE_TEST_SUITE_P(Cases, EditRunMenuTrace,
                         ::testing::Values(TraceCase{"Ready", true, true, false, true},
                                           TraceCase{"NoBatchRun", false, true, false, false},
                                           TraceCase{"NoTraceRaw", true, false, false, false},
                                           TraceCase{"RulesReleased", true, true, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(EditRunMenu, PairBatchRunThenRuleTraceLeavesTheMenu) {
  MenuTestWorld t;
  t.dir.Write("SPANISH.PAR", "lúpum lobo\r\n"_cp);
  // The trace file appears during the run, after the menu was first drawn, so the r that follows
  // depends on the disk being looked at again. The entry "rule trace" shows that kPairBatch was
  // passed on as the last batch.
  t.calls.runModel = [&t](World& w, const RunRequest& request) {
    t.log.push_back(MenuTestWorld::DescribeRun(w, request));
    t.dir.Write("TRACE.RAW", "1 3 ");
    return RunOutcome{true};
  };
  t.keys.Script("pr");

  t.Run();
  EXPECT_EQ(t.log,
            (std::vector<std::string>{
                Cp("pair batch orth=0 pers=0 good=0 bad=0 input=lúpum lobo"_cp), "rule trace"}));
  EXPECT_TRUE(t.session.RuleNamesCleared);
  EXPECT_TRUE(t.session.LeaveEditRun);
}

TEST(EditRunMenu, RunsWaitUntilNoFeatureIsLost) {
  MenuTestWorld t;
  t.dir.Write("SPANISH.PAR", "lúpum lobo\r\n"_cp);
  t.model.TakeMark();
  const RuleRecord* rule = t.model.NewRule("DEVOICE");
  t.model.LinkRule(rule);
  // The feature is lost from the fourth line of the rule's then part. While the model records that
  // loss, both p and i end in a box.
  t.model.LoseFeature(rule, "voice", rule->thenLines->next->next->next);
  t.keys.Script("p<Space>i<Space><Esc>");
  t.Run();
  const std::string box = t.keys.ScreensAtKeys()[1].Text();
  EXPECT_NE(box.find("rule DEVOICE: feature \"voice\""), std::string::npos) << box;
  EXPECT_TRUE(t.log.empty());
  EXPECT_FALSE(t.session.BatchRunDone);

  t.model.DeleteRule(rule);
  // The Esc of the first Run left this set. It is cleared again before the second Run, as the
  // MenuTestWorld constructor does before the first.
  t.session.LeaveEditRun = false;
  t.keys.Script("p<Esc>");
  t.Run();
  EXPECT_EQ(
      t.log,
      (std::vector<std::string>{Cp("pair batch orth=0 pers=0 good=0 bad=0 input=lúpum lobo"_cp)}));
}

}  // namespace
}  // namespace kirvo
