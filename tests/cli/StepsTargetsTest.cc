// Where --steps may write: never over a file of a model or of a run, however the path is spelt,
// refused before anything is run or written; a device, a FIFO or a descriptor is written
// straight through.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <span>
#include <utility>

#include "ModelVariants.h"
#include "support/StreamReaders.h"

namespace kirvo::testing {
namespace {

// Every entry of the directory, with the bytes of the files (links as where they lead).
std::map<std::string, std::string> Snapshot(const ScratchDir& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    entries[name] = entry.is_symlink() ? "-> " + std::filesystem::read_symlink(entry).string()
                    : entry.is_regular_file() ? dir.Read(name)
                                              : "(directory)";
  }
  return entries;
}

// Two pairs (both right), so that a table fits in a pipe whose reader reads only afterwards.
class StepsTargets : public ::testing::Test {
 protected:
  StepsTargets() {
    const std::string pairs = demo.dir.Read("SPANISH.PAR");
    demo.dir.Write("SPANISH.PAR", pairs.substr(0, pairs.find('\n', pairs.find('\n') + 1) + 1));
    demo.dir.Write("GOOD.OUT", "earlier\r\n");
    demo.dir.Write("TRACE.RAW", "1 2 ");
  }
  CommandResult RunWithSteps(const std::string& steps) const {
    return demo.Command({"run", "pair", "SPANISH", "--steps", steps});
  }

  DemoCopy demo;
};

// The files of a model and of the runs, and paths where no file can be: refused before the run,
// and nothing in the working directory changes.
TEST_F(StepsTargets, RefusedBeforeAnythingIsWritten) {
  std::filesystem::create_directories(demo.dir.Path() + "/sub");
  std::filesystem::create_symlink("..", demo.dir.Path() + "/sub/up");
  std::filesystem::create_symlink("SPANISH.MAK", demo.dir.Path() + "/rules.tsv");
  std::filesystem::create_hard_link(demo.dir.Path() + "/SPANISH.PAR",
                                    demo.dir.Path() + "/pairs.tsv");
  ScratchDir elsewhere;
  elsewhere.Write("LATIN.ALF", "letters");
  const std::string base = std::filesystem::path(demo.dir.Path()).filename().string();
  struct Case {
    std::string steps;
    std::string reason;
  };
  const Case cases[] = {
      {"SPANISH.MAK", "is a file of a model"},
      {"spanish.alf", "is SPANISH.ALF, a file of a model"},
      {"./SPANISH.PAR", "is a file of a model"},
      {"../" + base + "/Spanish.Ord", "is SPANISH.ORD, a file of a model"},
      {"sub/up/SPANISH.SNG", "is a file of a model"},
      {"IPA.MAP", "is a file of a model"},
      {"NEW.MAK", "is a file of a model"},
      {"rules.tsv", "is SPANISH.MAK, a file of a model"},
      {"pairs.tsv", "is SPANISH.PAR, a file of a model"},
      {elsewhere.Path() + "/LATIN.ALF", "is a file of a model"},
      {"GOOD.OUT", "is a file the runs write"},
      {"bad.out", "is a file the runs write"},
      {"./SINGLE.OUT", "is a file the runs write"},
      {"TRACE.RAW", "is a file the runs write"},
      {"trace.rul", "is a file the runs write"},
      {"sub/up/CHANGES.OUT", "is a file the runs write"},
      {"KIRVO.HLP", "is kirvo.hlp, the help file"},
  };
  const Case nowhere[] = {
      {"/proc/version", "no temporary file can be made beside it: No such file or directory"},
      {"none/steps.tsv", "there is no directory \"none\""},
      {"SPANISH.PAR/steps.tsv", "\"SPANISH.PAR\": Not a directory"},
      {"/", "is no file name"},
      {"/tmp", "is a directory"},
  };
  const std::map<std::string, std::string> before = Snapshot(demo.dir);
  for (const auto& [table, ending] :
       {std::pair{std::span<const Case>(cases), ", which no command writes over."},
        std::pair{std::span<const Case>(nowhere), "."}}) {
    for (const Case& c : table) {
      SCOPED_TRACE(c.steps);
      const CommandResult result = RunWithSteps(c.steps);
      EXPECT_EQ(result.status, kExitError);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "kirvo: " + c.steps + ": " + c.reason + ending +
                                " Nothing was run; earlier results are as they were.\n");
      EXPECT_TRUE(Snapshot(demo.dir) == before) << "a file was written";
    }
  }
  EXPECT_EQ(elsewhere.Read("LATIN.ALF"), "letters");
}

// The table a regular file would hold goes through a FIFO, a pipe's descriptor and
// /dev/null as it is, beside the run's own files.
TEST_F(StepsTargets, DevicesFifosAndDescriptorsTakeTheTableAsItIs) {
  ASSERT_EQ(RunWithSteps("steps.tsv").status, kExitRight);
  const std::string table = demo.dir.Read("steps.tsv");
  ASSERT_FALSE(table.empty());
  StreamReaders readers(demo.dir.Path() + "/steps.fifo");
  struct Case {
    std::string steps;
    int reader;
  };
  const Case cases[] = {
      {"steps.fifo", readers.FifoReader()},
      {"/dev/fd/" + std::to_string(readers.PipeWriter()), readers.PipeReader()},
      {"/dev/null", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    demo.dir.Write("GOOD.OUT", "earlier\r\n");
    const CommandResult result = RunWithSteps(c.steps);
    EXPECT_EQ(result.status, kExitRight) << result.err;
    EXPECT_NE(demo.dir.Read("GOOD.OUT"), "earlier\r\n");
    if (c.reader >= 0) {
      EXPECT_EQ(StreamReaders::Take(c.reader, table.size() + 1), table);
    }
  }
}

}  // namespace
}  // namespace kirvo::testing
