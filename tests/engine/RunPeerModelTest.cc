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
  const std::filesystem::path from = PeerDirectory();
  std::error_code ec;
  for (const char* name : {"PEER.ALF", "PEER.MAK", "PEER.ORD", "PEER.PAR"})
    if (!std::filesystem::is_regular_file(from / name, ec))
      GTEST_SKIP() << "no " << name << " in " << from;
  TestWorld t;
  for (const char* name : {"PEER.ALF", "PEER.MAK", "PEER.ORD", "PEER.PAR"})
    std::filesystem::copy_file(from / name, std::filesystem::path(t.dir.Path()) / name);
  t.catalogue.ModelName = "PEER";
  t.catalogue.CurrentModel = 2;
  ModelEntry& entry = t.catalogue.Current();
  entry.name = "PEER";
  entry.hasAlphabet = entry.hasMakeup = entry.hasOrder = entry.hasPairs = true;
  LoadModel(t.world);
  ASSERT_EQ(t.model.RuleCount, 8u);

  t.session.batch = true;
  t.session.pairMode = true;
  std::optional<InputFile> input = InputFile::Open(t.directory, "PEER.PAR");
  ASSERT_TRUE(input);
  t.keys.AfterPolls(kNeverPolled).Key(' ');
  RunModel(t.world, &*input);

  const std::string good = t.dir.Read("GOOD.OUT");
  EXPECT_EQ(std::count(good.begin(), good.end(), '\n'), 20000);
  EXPECT_EQ(t.dir.Read("BAD.OUT"), "");
  EXPECT_TRUE(t.session.goodPairsWritten);
  EXPECT_FALSE(t.session.badPairsWritten);
}

}  // namespace
}  // namespace kirvo::testing
