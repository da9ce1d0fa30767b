// The real program, ended from outside in the middle of a run. Its cautions go to a pipe
// nobody reads until the end, so the run is held mid-way, its temporary files written, for as
// long as the test wants: each signal lands while a run is under way, every time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ModelVariants.h"
#include "platform/TemporaryNames.h"

extern char** environ;

namespace kirvo::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> Temporaries(const ScratchDir& directory) {
  std::vector<std::string> names = directory.Names();
  std::erase_if(names, [](const std::string& name) { return !ReadTemporaryName(name); });
  return names;
}

// The demo model with a list of pairs whose many set-aside entries fill any pipe with
// cautions, and the results of a run before.
struct HeldRun {
  HeldRun() {
    std::string pairs = demo.dir.Read("SPANISH.PAR");
    for (int i = 0; i < 2000; ++i) pairs += "v#ta vida\r\n";
    demo.dir.Write("SPANISH.PAR", pairs);
    demo.dir.Write("GOOD.OUT", "old good\r\n");
    demo.dir.Write("BAD.OUT", "old bad\r\n");
  }
  ~HeldRun() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (cautions >= 0) close(cautions);
  }

  // The program through the shell, which runs `prefix` first (a limit, a trap) and then
  // replaces itself with it; false when it could not be started.
  bool Start(const std::string& prefix, std::vector<std::string> args) {
    if (cautions >= 0) close(cautions);
    int fds[2];
    if (pipe(fds) != 0) return false;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    fcntl(fds[0], F_SETPIPE_SZ, 4096);  // the smallest pipe: a few cautions fill it
    cautions = fds[0];
    std::string script = prefix + "; exec \"$0\" -C \"$1\"";
    for (std::size_t i = 0; i < args.size(); ++i) script += " \"${" + std::to_string(i + 2) + "}\"";
    std::vector<std::string> argv = {"/bin/sh", "-c", script, KIRVO_PROGRAM, demo.dir.Path()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Whatever the test itself was started with, the program starts with the signals' own
    // actions (the prefix may change them).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signo : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) sigaddset(&defaults, signo);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int failed =
        posix_spawn(&pid, "/bin/sh", &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed != 0) pid = -1;
    return failed == 0;
  }

  // Until the run's temporary files are there (or ten seconds pass).
  // The steps table is made before the result files: a run may be writing one while the
  // others are still to come, so a test names how many it waits for.
  bool Writing(const ScratchDir& directory, std::size_t files = 1) const {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Temporaries(directory).size() < files) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Reads the cautions to their end, which lets the program go on, and reaps it.
  int Ended() {
    char buffer[4096];
    while (read(cautions, buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }

  DemoCopy demo;
  pid_t pid = -1;
  int cautions = -1;
};

// Interrupted, terminated or hung up, in a run on one thread or on several, with a steps table
// outside the directory: the run ends by that very signal, and leaves neither a temporary file
// nor a result of its own; the results of the run before are as they were.
TEST(CommandSignals, AnEndingSignalLeavesTheOldResultsAndNoTemporaryFile) {
  for (const int signo : {SIGINT, SIGTERM, SIGHUP}) {
    for (const char* jobs : {"1", "4"}) {
      SCOPED_TRACE(std::string(strsignal(signo)) + ", --jobs " + jobs);
      HeldRun run;
      ScratchDir steps;
      ASSERT_TRUE(run.Start("true", {"run", "pair", "SPANISH", "--jobs", jobs, "--steps",
                                     steps.Path() + "/STEPS.TSV"}));
      ASSERT_TRUE(run.Writing(run.demo.dir));
      ASSERT_TRUE(run.Writing(steps));
      kill(run.pid, signo);
      const int status = run.Ended();
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signo) << status;
      EXPECT_EQ(Temporaries(run.demo.dir), std::vector<std::string>{});
      EXPECT_EQ(Temporaries(steps), std::vector<std::string>{});
      EXPECT_FALSE(steps.Exists("STEPS.TSV"));
      EXPECT_EQ(run.demo.dir.Read("GOOD.OUT"), "old good\r\n");
      EXPECT_EQ(run.demo.dir.Read("BAD.OUT"), "old bad\r\n");
      EXPECT_FALSE(run.demo.dir.Exists("TRACE.RAW"));
    }
  }
}

// Started with the hang-up ignored (nohup), a run outlives its terminal: hung up while held,
// it goes on once let go, to its end and its results.
TEST(CommandSignals, ARunStartedWithHangUpIgnoredGoesOnAfterOne) {
  HeldRun run;
  ASSERT_TRUE(run.Start("trap '' HUP", {"run", "pair", "SPANISH", "--jobs", "1"}));
  ASSERT_TRUE(run.Writing(run.demo.dir));
  kill(run.pid, SIGHUP);
  const int status = run.Ended();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitWrong) << status;
  EXPECT_EQ(Temporaries(run.demo.dir), std::vector<std::string>{});
  EXPECT_NE(run.demo.dir.Read("GOOD.OUT"), "old good\r\n");
}

// A run killed outright leaves its temporary files, beside the results and beside the steps
// table; the next command in the directory removes the first, the next run that writes a
// steps table there the second. The results of the run before survive it all.
TEST(CommandSignals, TheTemporaryFilesOfAKilledRunGoWithTheNextRun) {
  HeldRun run;
  ScratchDir steps;
  const std::string table = steps.Path() + "/STEPS.TSV";
  ASSERT_TRUE(run.Start("true", {"run", "pair", "SPANISH", "--jobs", "1", "--steps", table}));
  ASSERT_TRUE(run.Writing(steps));
  ASSERT_TRUE(run.Writing(run.demo.dir, 2));
  kill(run.pid, SIGKILL);
  const int status = run.Ended();
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const std::vector<std::string> left = Temporaries(run.demo.dir);
  ASSERT_GE(left.size(), 2u);
  ASSERT_EQ(Temporaries(steps).size(), 1u);

  // The later runs are held by nothing.
  run.demo.dir.Write("SPANISH.PAR", DemoCopy().dir.Read("SPANISH.PAR"));
  ASSERT_TRUE(run.Start("true", {"check", "SPANISH"}));
  EXPECT_EQ(run.Ended(), 0);
  EXPECT_EQ(Temporaries(run.demo.dir), std::vector<std::string>{});
  EXPECT_EQ(run.demo.dir.Read("GOOD.OUT"), "old good\r\n");
  EXPECT_EQ(Temporaries(steps).size(), 1u) << "a check writes no steps table";
  ASSERT_TRUE(run.Start("true", {"run", "pair", "SPANISH", "--steps", table}));
  const int later = run.Ended();
  EXPECT_TRUE(WIFEXITED(later) && WEXITSTATUS(later) != kExitError) << later;
  EXPECT_EQ(Temporaries(steps), std::vector<std::string>{});
  EXPECT_TRUE(steps.Exists("STEPS.TSV"));
}

// Past the file size limit a run on one thread fails as on a full disk, naming the file: it
// is not ended by the limit's signal, and the results of the run before stay.
TEST(CommandSignals, AFileSizeLimitIsAWriteErrorOnOneThreadToo) {
  HeldRun run;
  std::string many;
  const std::string pairs = DemoCopy().dir.Read("SPANISH.PAR");
  for (int i = 0; i < 200; ++i) many += pairs;
  run.demo.dir.Write("SPANISH.PAR", many);
  ASSERT_TRUE(run.Start("ulimit -f 64", {"run", "pair", "SPANISH", "--jobs", "1"}));
  std::string err;
  char buffer[4096];
  ssize_t n;
  while ((n = read(run.cautions, buffer, sizeof buffer)) > 0)
    err.append(buffer, static_cast<std::size_t>(n));
  const int status = run.Ended();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitError) << status;
  EXPECT_NE(err.find(": File too large. The results of this run were not saved."),
            std::string::npos)
      << err;
  EXPECT_EQ(Temporaries(run.demo.dir), std::vector<std::string>{});
  EXPECT_EQ(run.demo.dir.Read("GOOD.OUT"), "old good\r\n");
}

}  // namespace
}  // namespace kirvo::testing
