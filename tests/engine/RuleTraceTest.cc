// The Rule Trace: TRACE.RAW joined with the rule names and the etymons of the input file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "RunFixture.h"
#include "engine/RuleTrace.h"

namespace kirvo::testing {
namespace {

// Sets up TRACE.RAW and an input file, by hand or through a batch run, then runs the trace and
// compares TRACE.RUL. TRACE.RAW is read as pairs of a word number and a rule number, both counted
// from 1; the input is T.PAR or T.SNG according to session.pairMode. Only rules marked as affected
// get a section in the report. A completed trace releases the rules, so the fixture's three
// pointers must not be used after it unless LoadRules has run again.
class RuleTraceTest : public RunTest {
 protected:
  RuleTraceTest() { LoadRules(); }
  // Rule numbers follow the names: ADD_S 1, DROP_A 2, LENGTHEN 3. A trace releases them, so
  // a table of traces loads them again for each.
  void LoadRules() {
    // The constructor has already loaded the rules when the table's first case loads them again;
    // without this release they would be added twice.
    w.model.ReleaseRules();
    addS = AddS();
    dropA = DropA();
    lengthen = Lengthen();
  }
  void Trace() {
    // The key has to be queued before the call, since the trace waits for one at its final
    // message.
    Answers(1);
    RuleTrace(w.world, w.session.pairMode ? RunKind::kPairBatch : RunKind::kSingletonBatch);
  }
  const RuleRecord* addS;
  const RuleRecord* dropA;
  const RuleRecord* lengthen;
};

TEST_F(RuleTraceTest, ReportsTheEtymonsEachAffectedRuleChanged) {
  struct Case {
    const char* what;
    std::string raw;
    const char* report;
  };
  // The first row reads as 3 2, 1 2, 1 1, 1 2, 1 2: rule 2 changed word 3 (kasa) and then word 1
  // (pata) three times, rule 1 changed word 1 once. In the last row only the pair 1 2 names both a
  // listed word and a loaded rule, so pata under DROP_A is the whole yield; the final 3 has no
  // partner.
  const std::vector<Case> cases = {
      {"in the order of TRACE.RAW, a rule applied twice to a word naming it twice",
       "3 2 1 2 1 1 1 2 1 2 ",
       "RULE \"ADD_S\" AFFECTED...\r\n   pata \r\n\r\n"
       "RULE \"DROP_A\" AFFECTED...\r\n   kasa pata pata pata \r\n\r\n"},
      {"an empty TRACE.RAW", "",
       "RULE \"ADD_S\" AFFECTED...\r\n   ...NO WORDS!\r\n\r\n"
       "RULE \"DROP_A\" AFFECTED...\r\n   ...NO WORDS!\r\n\r\n"},
      {"only the entries of an Interactive run", "0 1 0 2 ",
       "RULE \"ADD_S\" AFFECTED...\r\n   ...NO WORDS!\r\n\r\n"
       "RULE \"DROP_A\" AFFECTED...\r\n   ...NO WORDS!\r\n\r\n"},
      {"entries past the list or the rules, garbage and half pairs are skipped",
       "4 1 99999999999999999999 1 2 9 -1 1 2 x\r\n1 2 3",
       "RULE \"ADD_S\" AFFECTED...\r\n   ...NO WORDS!\r\n\r\n"
       "RULE \"DROP_A\" AFFECTED...\r\n   pata \r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadRules();
    addS->affected = true;
    dropA->affected = true;  // LENGTHEN never changed a word: it is not mentioned
    w.session.pairMode = true;
    w.dir.Write("T.PAR", "pata pt\r\nmi mi\r\nkasa ks\r\n");
    w.dir.Write("TRACE.RAW", c.raw);
    Trace();
    EXPECT_EQ(File("TRACE.RUL"), c.report);
  }
}

TEST_F(RuleTraceTest, FindsEachEtymonAsTheBatchRunCountedIt) {
  // Two pairs on one line, a pair set aside and an empty line: word numbers count entries of
  // the list, not lines.
  Phonological(dropA);
  // One key answers the caution about the 31-letter etymon, the other the closing box. Trace
  // queues its own.
  Answers(2);
  // The entries are pata 1, kasa 2, the long word 3 and ta 4. The third is set aside but keeps its
  // number, so ta must be found under 4.
  PairBatch("pata pt kasa ks\r\n\r\n" + std::string(31, 'p') + " p\r\nta t\r\n");
  EXPECT_EQ(File("TRACE.RAW"), "1 2 2 2 4 2 ");
  Trace();
  EXPECT_EQ(File("TRACE.RUL"), "RULE \"DROP_A\" AFFECTED...\r\n   pata kasa ta \r\n\r\n");
}

TEST_F(RuleTraceTest, NamesAreCutToTwentyAndEtymonsToThirty) {
  // D comes before the underscore in ASCII, so ADD_S stays rule 1 and this one becomes rule 2,
  // ahead of DROP_A.
  const RuleRecord* longName = AddRule("A_RULE_NAME_OF_TWENTY_FIVE", {}, {});
  longName->affected = true;
  w.session.pairMode = false;
  w.dir.Write("T.SNG", std::string(40, 'k') + "\r\n");
  w.dir.Write("TRACE.RAW", "1 2 ");  // the new rule sorts after ADD_S
  Trace();
  EXPECT_EQ(File("TRACE.RUL"), "RULE \"A_RULE_NAME_OF_TWENT\" AFFECTED...\r\n   " +
                                   std::string(30, 'k') + " \r\n\r\n");
}

TEST_F(RuleTraceTest, ShowsItsProgressInTheTitleBoxAndReleasesTheRules) {
  dropA->affected = true;
  Phonological(dropA);
  // Both order lists hold a node before the trace; otherwise finding them empty afterwards would
  // prove nothing.
  w.model.AppendOrder(w.model.PersistentList, dropA);
  w.session.pairMode = true;
  w.dir.Write("T.PAR", "pata pt\r\n");
  w.dir.Write("TRACE.RAW", "1 2 ");
  Trace();
  EXPECT_TRUE(ScreenMatches(w.keys.ScreensAtKeys().back(), R"(



            ┌───────────────────────────┐
    ┌───────┤   RULE TRACE Procedure.   ├───────┐
    │       └───────────────────────────┘       │
    │  Done!  After you exit KIRVO,             │
    │  see results in file "TRACE.RUL".         │
    │  Now press any key to continue.           │
    └───────────────────────────────────────────┘
)"));
  EXPECT_EQ(w.model.RuleList, nullptr);
  EXPECT_EQ(w.model.RuleCount, 0u);
  EXPECT_TRUE(w.model.PhonologicalList.empty());
  EXPECT_TRUE(w.model.PersistentList.empty());
}

TEST_F(RuleTraceTest, ProgressIsCutAtTheFrame) {
  w.session.pairMode = false;
  // Thirty letters is the longest etymon the trace shows, so this one reaches furthest towards the
  // frame.
  w.dir.Write("T.SNG", std::string(30, 'k') + "\r\n");
  w.dir.Write("TRACE.RAW", "");
  // The key of the final message is asked for only after the last etymon was shown.
  Trace();
  const Screen& s = w.keys.ScreensAtKeys().back();
  // 0xB3 is the vertical line of code page 437. The box starts in column 5 and is 45 cells wide,
  // which puts its right side in column 49.
  EXPECT_EQ(s.At(49, 9).ch, 0xB3) << "the right frame stands";
}

TEST_F(RuleTraceTest, AMissingInputFileIsNamedAndNothingIsReleased) {
  dropA->affected = true;
  w.session.pairMode = true;
  w.dir.Write("TRACE.RAW", "1 2 ");
  Trace();
  EXPECT_TRUE(ScreenMatches(w.keys.ScreensAtKeys().back(),
                            R"(┌──────────────────────────────────────────────────────┐
│  File "T.PAR" not found; be sure to run              │
│  in one of the Batch modes -- Pair or Singleton --   │
│  before running the Rule Trace.                      │
│  Press any key to continue.                          │
└──────────────────────────────────────────────────────┘
)"));
  EXPECT_FALSE(w.dir.Exists("TRACE.RUL"));
  // ADD_S comes first by name, so the list still starts with the very record the fixture loaded.
  EXPECT_EQ(w.model.RuleList, addS);
  EXPECT_EQ(w.model.RuleCount, 3u);
}

TEST_F(RuleTraceTest, AReportThatCannotBeCreatedIsNamedAndNothingIsReleased) {
  w.session.pairMode = true;
  w.dir.Write("T.PAR", "pata pt\r\n");
  w.dir.Write("TRACE.RAW", "1 2 ");
  // A directory of that name makes creating the file fail even for root, whom file permissions
  // would not stop.
  ASSERT_EQ(mkdir((w.dir.Path() + "/TRACE.RUL").c_str(), 0755), 0);
  Trace();
  EXPECT_NE(w.keys.ScreensAtKeys().back().Text().find("File \"TRACE.RUL\":"), std::string::npos);
  EXPECT_EQ(w.model.RuleCount, 3u);
}

}  // namespace
}  // namespace kirvo::testing
