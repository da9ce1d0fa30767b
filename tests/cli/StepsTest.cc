// The steps table of --steps: a line for every step the output options show, in the order
// the derivation makes them, a final line per entry, and the run's own files untouched by
// the options.
#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "engine/EngineFixture.h"
#include "model/AlphabetFile.h"
#include "model/MakeupWriter.h"
#include "model/OrderFile.h"

namespace kirvo::testing {
namespace {

constexpr int kLow = 5;

// On the default alphabet: LENGTHEN (etymon orthographic) makes a long (a segment no letter
// stands for, shown with its deviation); DROP_A, persistent,
// drops every a; ADD_A, after it, appends an a that the persistent pass drops again.
class StepsTable : public EngineTest {
 protected:
  StepsTable() {
    const RuleRecord* lengthen =
        AddRule("LENGTHEN", {If('A', Const(Plus(kLow, Rel(0)) + Minus(kLong, Rel(0))))},
                {Then(1, Const(Plus(kLong, Rel(0))))});
    const RuleRecord* dropA =
        AddRule("DROP_A", {If('A', Const(Plus(kLow, Rel(0))))}, {Then(1, Delete(Rel(0)))});
    const RuleRecord* addA =
        AddRule("ADD_A", {If('A', Count('+', kSegment, Pos(1), Rel(0), '=', 1))},
                {Then(1, Insert('a', Pos(-1)))});
    Orthographic(lengthen);
    Phonological(dropA, true);
    Phonological(addA);
    w.catalogue.ModelName = "ST";
    EXPECT_FALSE(WriteAlphabetFile(w.world));
    EXPECT_FALSE(WriteMakeupFile(w.world, "ST.MAK", w.notices));
    EXPECT_FALSE(SaveOrder(w.world));
    w.dir.Write("ST.PAR", "ba b\r\nbi ba\r\n");
    w.dir.Write("ST.SNG", "ba\r\n");
  }

  // The table of the command, after checking that the run's files are the menu's.
  std::string Steps(const char* kind, std::vector<std::string> options) {
    ScratchDir menu, command;
    CopyFiles(w.dir.Path(), menu.Path());
    CopyFiles(w.dir.Path(), command.Path());
    const RunKind runKind =
        std::string_view(kind) == "pair" ? RunKind::kPairBatch : RunKind::kSingletonBatch;
    MenuRun(menu.Path(), "ST", runKind, false);
    std::vector<std::string> args = {"-C", command.Path(), "run", kind, "ST", "--steps", "s.tsv"};
    args.insert(args.end(), options.begin(), options.end());
    const CommandResult result = Invoke(args);
    EXPECT_NE(result.status, kExitError) << result.err;
    ExpectSameResults(menu, command);
    return command.Read("s.tsv");  // under the name as given
  }
};

TEST_F(StepsTable, EveryStageWithBothOptions) {
  EXPECT_EQ(Steps("pair", {"--show-orthographic", "--show-persistent"}),
            "entry\tetymon\tstage\trule\tform\texpected\tverdict\n"
            "1\tba\tetymon-orthographic\tLENGTHEN\tba +long\t\t\n"
            "1\tba\tphonological\tDROP_A\tb\t\t\n"
            "1\tba\tphonological\tADD_A\tba\t\t\n"
            "1\tba\tpersistent\tDROP_A\tb\t\t\n"
            "1\tba\tfinal\t\tb\tb\tright\n"
            "2\tbi\tphonological\tADD_A\tbia\t\t\n"
            "2\tbi\tpersistent\tDROP_A\tbi\t\t\n"
            "2\tbi\tfinal\t\tbi\tba\twrong\n");
}

TEST_F(StepsTable, PhonologicalStepsAfterThePassWithoutThePersistentOption) {
  EXPECT_EQ(Steps("single", {}),
            "entry\tetymon\tstage\trule\tform\n"
            "1\tba\tphonological\tDROP_A\tb\n"
            "1\tba\tphonological\tADD_A\tb\n"
            "1\tba\tfinal\t\tb\n");
}

}  // namespace
}  // namespace kirvo::testing
