// Exit statuses and messages of the commands: every error names the file and what is wrong,
// and leaves the results of the run before as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "ModelVariants.h"

namespace kirvo::testing {
namespace {

constexpr std::string_view kUnknownFeature =
    "SPANISH.MAK: rule \"C_TO_K\": error: Feature name \"VOYCE\" in rule \"C_TO_K\" is not found "
    "in Alphabet. Edit Alphabet or Makeup so they agree on feature names.\n";

TEST(CommandErrors, StatusAndMessage) {
  struct Case {
    const char* what;
    void (*prepare)(const DemoCopy&);
    std::vector<std::string> args;
    int status;
    std::string err;  // the whole of stderr, or its start when it ends in "..."
  };
  const Case cases[] = {
      {"missing model",
       nullptr,
       {"run", "pair", "NOPE"},
       kExitError,
       "kirvo: NOPE: no model of this name in "},
      {"missing pairs file",
       [](const DemoCopy& d) { std::filesystem::remove(d.dir.Path() + "/SPANISH.PAR"); },
       {"run", "pair", "spanish"},
       kExitError,
       "kirvo: SPANISH.PAR: no such file. Nothing was run.\n"},
      {"pairs file that is a directory",
       [](const DemoCopy& d) {
         std::filesystem::remove(d.dir.Path() + "/SPANISH.PAR");
         std::filesystem::create_directory(d.dir.Path() + "/Spanish.par");
       },
       {"run", "pair", "SPANISH"},
       kExitError,
       "kirvo: Spanish.par: is a directory. Nothing was run.\n"},
      {"makeup that is a directory",
       [](const DemoCopy& d) {
         std::filesystem::remove(d.dir.Path() + "/SPANISH.MAK");
         std::filesystem::create_directory(d.dir.Path() + "/SPANISH.MAK");
       },
       {"check", "SPANISH"},
       kExitError,
       "kirvo: SPANISH.MAK: is a directory. Nothing was loaded.\n"},
      {"character map that is a directory",
       [](const DemoCopy& d) { std::filesystem::create_directory(d.dir.Path() + "/spanish.map"); },
       {"run", "single", "SPANISH"},
       kExitError,
       "kirvo: spanish.map: is a directory. Nothing was loaded.\n"},
      {"fatal loading check",
       [](const DemoCopy& d) { d.Edit("SPANISH.MAK", "+voice(*+1)", "+voyce(*+1)"); },
       {"trace", "single", "SPANISH"},
       kExitError,
       std::string(kUnknownFeature)},
      {"unwritable result file",
       [](const DemoCopy& d) {
         std::filesystem::create_directories(d.dir.Path() + "/GOOD.OUT/in");
       },
       {"run", "pair", "SPANISH"},
       kExitError,
       "kirvo: GOOD.OUT: "},
      {"steps file in no directory",
       nullptr,
       {"run", "single", "SPANISH", "--steps", "no/s.tsv"},
       kExitError,
       "kirvo: no/s.tsv: "},
      {"unknown option",
       nullptr,
       {"run", "pair", "SPANISH", "--fast"},
       kExitError,
       "unknown option --fast (kirvo --help lists the commands)"},
      {"missing argument",
       nullptr,
       {"check"},
       kExitError,
       "check needs a model name (kirvo --help lists the commands)"},
      {"some pair wrong", nullptr, {"run", "pair", "SPANISH"}, kExitWrong, ""},
      {"every pair right",
       [](const DemoCopy& d) { d.dir.Write("SPANISH.PAR", "v\xa1:tam vida\r\n"); },
       {"run", "pair", "SPANISH"},
       kExitRight,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DemoCopy demo;
    demo.dir.Write("BAD.OUT", "earlier\r\n");
    if (c.prepare != nullptr) c.prepare(demo);
    const CommandResult result = demo.Command(c.args);
    EXPECT_EQ(result.status, c.status);
    if (c.status == kExitError) {
      EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(demo.dir.Read("BAD.OUT"), "earlier\r\n");
      EXPECT_FALSE(demo.dir.Exists("TRACE.RAW"));
    } else {
      EXPECT_EQ(result.err, c.err);
    }
  }
}

// A file size limit stands in for a full disk. The workers of a parallel run stop at the
// first write that fails: the command names the file and ends, and the results of the run
// before stay as they were, with no temporary file left beside them.
TEST(CommandErrors, AFullDiskEndsAParallelRun) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "ThreadSanitizer starts no thread after a fork of a process with threads";
#endif
  DemoCopy demo;
  const std::string pairs = demo.dir.Read("SPANISH.PAR");
  std::string many;
  for (int i = 0; i < 3000; ++i) many += pairs;
  demo.dir.Write("SPANISH.PAR", many);
  demo.dir.Write("GOOD.OUT", "old good\r\n");
  demo.dir.Write("TRACE.RAW", "old trace\r\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(60);  // a run that never ends fails the test rather than stopping it
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200000, 200000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    const CommandResult result = demo.Command({"run", "pair", "SPANISH", "--jobs", "4"});
    const bool named = result.err.starts_with("kirvo: TRACE.RAW: ") ||
                       result.err.starts_with("kirvo: GOOD.OUT: ") ||
                       result.err.starts_with("kirvo: BAD.OUT: ");
    _exit(result.status == kExitError && named && result.out.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(demo.dir.Read("GOOD.OUT"), "old good\r\n");
  EXPECT_EQ(demo.dir.Read("TRACE.RAW"), "old trace\r\n");
  for (const auto& entry : std::filesystem::directory_iterator(demo.dir.Path()))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST(CommandErrors, NoSuchDirectory) {
  const CommandResult result = Invoke({"-C", "/nonexistent-kirvo", "check", "X"});
  EXPECT_EQ(result.status, kExitError);
  EXPECT_EQ(result.err, "kirvo: /nonexistent-kirvo: no such directory\n");
}

// The cautions of a run go to stderr as lines, in the order of the list, and nothing waits:
// an INSERT into a word of full length, then an entry set aside.
TEST(CommandErrors, CautionsInInputOrder) {
  DemoCopy demo;
  demo.dir.Write("SPANISH.PAR",
                 "skaaaaaaaaaaaaaaaaaaaaaaaaaaaa skal\r\nv#ta vida\r\nkaza kasa\r\n");
  const CommandResult result = demo.Command({"run", "pair", "SPANISH"});
  EXPECT_EQ(result.status, kExitWrong);
  EXPECT_EQ(result.err,
            "SPANISH.PAR: CAUTION:  Rule \"PROSTHESIS\" cannot insert \"e\" because word is at "
            "maximum permissible length.\n"
            "SPANISH.PAR: CAUTION:  Etymon \"v#ta\" or its reflex contains letters that are not "
            "in the Alphabet.  The word will be ignored on this run.\n");
  EXPECT_TRUE(result.out.starts_with("SPANISH: 2 pairs, 0 right, 2 wrong, 1 set aside, "))
      << result.out;
}

}  // namespace
}  // namespace kirvo::testing
