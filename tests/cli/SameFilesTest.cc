// The commands write what the menus write: every result file of run and trace, byte for byte,
// on the demo model, on PEER and on generated models.
#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "ModelVariants.h"
#include "support/PeerModel.h"

namespace kirvo::testing {
namespace {

struct RunCase {
  const char* verb;
  const char* kind;
  RunKind runKind;
};
// The order matters: the tests below pick rows by index.
constexpr RunCase kRuns[] = {
    {"run", "pair", RunKind::kPairBatch},
    {"run", "single", RunKind::kSingletonBatch},
    {"trace", "pair", RunKind::kPairBatch},
    {"trace", "single", RunKind::kSingletonBatch},
};

// The model's files in two directories, the menu's run in one and the command in the other.
CommandResult Compare(const std::string& files, const std::string& model, const RunCase& run) {
  // Two directories, so that neither run finds or overwrites the results of the other.
  ScratchDir menu, command;
  CopyFiles(files, menu.Path());
  CopyFiles(files, command.Path());
  MenuRun(menu.Path(), model, run.runKind, std::string_view(run.verb) == "trace");
  const CommandResult result = Invoke({"-C", command.Path(), run.verb, run.kind, model});
  ExpectSameResults(menu, command);
  return result;
}

TEST(SameFiles, DemoModel) {
  for (const RunCase& run : kRuns) {
    SCOPED_TRACE(std::string(run.verb) + " " + run.kind);
    const CommandResult result = Compare(DemoDirectory(), "SPANISH", run);
    EXPECT_EQ(result.err, "");
    const bool pairs = run.runKind == RunKind::kPairBatch;
    // Some of the demo's pairs come out wrong, hence kExitWrong; a singleton has no reflex to
    // miss, so deriving all 32 words is kExitRight.
    EXPECT_EQ(result.status, pairs ? kExitWrong : kExitRight);
    // The expected text stops before the time taken, which changes from run to run.
    EXPECT_TRUE(result.out.starts_with(pairs ? "SPANISH: 88 pairs, 81 right, 7 wrong, 0 set aside, "
                                             : "SPANISH: 32 words, 32 derived, 0 set aside, "))
        << result.out;
  }
}

TEST(SameFiles, PeerModel) {
  const std::string from = PeerDirectory();
  if (!std::filesystem::exists(from + "/PEER.MAK")) GTEST_SKIP() << "no " << from;
  ScratchDir files;
  for (const char* name : {"PEER.ALF", "PEER.MAK", "PEER.ORD", "PEER.PAR"})
    std::filesystem::copy_file(from + "/" + name, files.Path() + "/" + name);
  // Row 2 is trace pair, which compares the run's files and the trace's in one go. No list of
  // singletons is copied, so the single rows could not run here.
  const CommandResult result = Compare(files.Path(), "PEER", kRuns[2]);
  EXPECT_EQ(result.status, kExitRight);
  EXPECT_TRUE(result.out.starts_with("PEER: 20000 pairs, 20000 right, 0 wrong, 0 set aside, "))
      << result.out;
}

TEST(SameFiles, GeneratedModels) {
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    ScratchDir files;
    WriteGeneratedModel(seed, files.Path());
    // The 24 seeds go round the four rows, six models to each: seed 1 takes run single, seed 4 run
    // pair.
    const RunCase& run = kRuns[seed % 4];
    const CommandResult result = Compare(files.Path(), "GEN", run);
    // Words and reflexes are random, so right and wrong are both acceptable; only a run that fails
    // is not. What the verdicts are is checked by comparing the files with the menu's.
    EXPECT_NE(result.status, kExitError) << result.err;
    EXPECT_EQ(result.err.find("internal error"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace kirvo::testing
