// The shared realistic model PEER through a whole Pair Batch run: all of its 20,000 pairs are
// right under its rules. Skipped where the model's files are not at hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RunFixture.h"
#include "model/LoadModel.h"
#include "support/PeerModel.h"

namespace kirvo::testing {
namespace {

TEST(RunPeerModel, EveryPairIsJudgedOkay) {
  TestWorld t;
  if (const std::string problem = LoadPeerModel(t); !problem.empty()) GTEST_SKIP() << problem;
  ASSERT_EQ(t.model.RuleCount, 8u);

  FileResult<InputFile> input = t.directory.Open("PEER.PAR");
  ASSERT_TRUE(input);
  t.keys.AfterPolls(kNeverPolled).Key(' ');
  const RunOutcome outcome = RunModel(t.world, RunRequest{RunKind::kPairBatch, &*input});

  const std::string good = t.dir.Read("GOOD.OUT");
  EXPECT_EQ(std::count(good.begin(), good.end(), '\n'), 20000);
  EXPECT_EQ(t.dir.Read("BAD.OUT"), "");
  EXPECT_TRUE(outcome.saved);
  EXPECT_EQ(outcome.right, 20000u);
  EXPECT_EQ(outcome.wrong, 0u);
}

}  // namespace
}  // namespace kirvo::testing
