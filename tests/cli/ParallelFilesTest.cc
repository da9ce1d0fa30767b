// Runs on several threads write what one thread writes: every file, byte for byte, the
// cautions on stderr in list order and the summary, whatever the number of jobs.
#include <gtest/gtest.h>

#include <regex>

#include "ModelVariants.h"
#include "support/PeerModel.h"

namespace kirvo::testing {
namespace {

struct JobsRun {
  int status = -1;
  std::string out, err;
  std::vector<std::string> files;
};

constexpr const char* kFiles[] = {"GOOD.OUT",  "BAD.OUT",     "SINGLE.OUT", "TRACE.RAW",
                                  "TRACE.RUL", "CHANGES.OUT", "STEPS.TSV"};

// The model's files (and the results of a run before, if any) in a directory of their own.
JobsRun RunWithJobs(const std::string& files, const std::string& model,
                    const std::vector<std::string>& what, int jobs) {
  ScratchDir dir;
  CopyFiles(files, dir.Path());
  std::vector<std::string> args = {"-C", dir.Path()};
  args.insert(args.end(), what.begin(), what.end());
  args.insert(args.end(),
              {model, "--jobs", std::to_string(jobs), "--steps", "STEPS.TSV", "--show-persistent"});
  const CommandResult result = Invoke(args);
  JobsRun run{result.status, result.out, result.err, {}};
  // Only the time taken may differ.
  run.out = std::regex_replace(run.out, std::regex(", [0-9.]+ s\n"), "\n");
  for (const char* name : kFiles) run.files.push_back(dir.Read(name));
  return run;
}

void ExpectSameWithAnyJobs(const std::string& files, const std::string& model,
                           const std::vector<std::string>& what) {
  const JobsRun one = RunWithJobs(files, model, what, 1);
  EXPECT_NE(one.status, kExitError) << one.err;
  for (int jobs : {2, 8}) {
    SCOPED_TRACE(jobs);
    const JobsRun many = RunWithJobs(files, model, what, jobs);
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.out, one.out);
    EXPECT_EQ(many.err, one.err);
    for (std::size_t i = 0; i < std::size(kFiles); ++i)
      EXPECT_TRUE(many.files[i] == one.files[i]) << kFiles[i] << " differs";
  }
}

const std::vector<std::vector<std::string>> kCommands = {
    {"run", "pair"}, {"run", "single"}, {"trace", "pair"}, {"trace", "single"}};

// The demo's pairs many times over, so that the list spans many chunks, with an INSERT into a
// word of full length and entries set aside among them; GOOD.OUT and BAD.OUT of a run before
// in which every verdict was the other one, so that CHANGES.OUT lists every pair.
TEST(ParallelFiles, DemoWithCautionsAndChanges) {
  DemoCopy demo;
  const std::string pairs = demo.dir.Read("SPANISH.PAR");
  const std::string singles = demo.dir.Read("SPANISH.SNG");
  std::string manyPairs, manySingles;
  for (int i = 0; i < 40; ++i) {
    manyPairs += pairs + "\r\nskaaaaaaaaaaaaaaaaaaaaaaaaaaaa skal\r\nv#ta vida\r\n";
    manySingles += singles + "\r\nskaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\nv#ta\r\n";
  }
  demo.dir.Write("SPANISH.PAR", manyPairs);
  demo.dir.Write("SPANISH.SNG", manySingles);
  ASSERT_EQ(demo.Command({"run", "pair", "SPANISH", "--jobs", "1"}).status, kExitWrong);
  const std::string good = demo.dir.Read("GOOD.OUT"), bad = demo.dir.Read("BAD.OUT");
  demo.dir.Write("GOOD.OUT", bad);
  demo.dir.Write("BAD.OUT", good);
  for (const auto& command : kCommands) {
    SCOPED_TRACE(command[0] + " " + command[1]);
    ExpectSameWithAnyJobs(demo.dir.Path(), "SPANISH", command);
  }
  const JobsRun run = RunWithJobs(demo.dir.Path(), "SPANISH", {"run", "pair"}, 8);
  EXPECT_NE(run.err.find("cannot insert"), std::string::npos);
  EXPECT_NE(run.files[5].find("now wrong"), std::string::npos) << run.files[5];

  // The files of the run before as it left them: nothing changed. Then one pair taken out of
  // GOOD.OUT and put first in BAD.OUT: the pairs match up to it and no further.
  for (bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "one pair moved" : "as they were");
    std::string before = good, beforeBad = bad;
    if (moved) {
      const std::size_t line = good.find("\r\n", good.size() / 2) + 2;
      const std::size_t end = good.find("\r\n", line) + 2;
      before = good.substr(0, line) + good.substr(end);
      beforeBad = good.substr(line, end - line) + bad;
    }
    demo.dir.Write("GOOD.OUT", before);
    demo.dir.Write("BAD.OUT", beforeBad);
    ExpectSameWithAnyJobs(demo.dir.Path(), "SPANISH", {"run", "pair"});
  }
}

TEST(ParallelFiles, PeerModel) {
  const std::string from = PeerDirectory();
  if (!std::filesystem::exists(from + "/PEER.MAK")) GTEST_SKIP() << "no " << from;
  ScratchDir files;
  for (const char* name : {"PEER.ALF", "PEER.MAK", "PEER.ORD", "PEER.PAR"})
    std::filesystem::copy_file(from + "/" + name, files.Path() + "/" + name);
  ExpectSameWithAnyJobs(files.Path(), "PEER", {"trace", "pair"});
}

TEST(ParallelFiles, GeneratedModels) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    ScratchDir files;
    WriteGeneratedModel(seed, files.Path(), 2500);
    ExpectSameWithAnyJobs(files.Path(), "GEN", kCommands[seed % 4]);
  }
}

}  // namespace
}  // namespace kirvo::testing
