// Temporary files left by runs that have ended are removed by a later run; those of runs that
// still live, and every file that is no such temporary, are kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "platform/DiskDirectory.h"
#include "platform/LeftoverTemporaries.h"
#include "platform/TemporaryNames.h"
#include "support/ScratchDir.h"

namespace kirvo {
namespace {

using testing::ScratchDir;

std::string NameOf(std::string_view target, pid_t pid, uint64_t start) {
  return "." + std::string(target) + "." + std::to_string(pid) + "-" + std::to_string(start) +
         ".a9X2bQ";
}

uint64_t StartTicks(pid_t pid) {
  const std::optional<ProcessStart> start = StartOfProcess(pid);
  EXPECT_TRUE(start) << pid;
  return start ? start->ticks : 0;
}

TEST(TemporaryNames, AreReadBackAsTheirWriterAndTargetAndNoOtherNameIs) {
  const std::string made = TemporaryNameTemplate("GOOD.OUT");
  std::string filled = made.substr(0, made.size() - 6) + "x1Y2z3";
  const std::optional<TemporaryName> read = ReadTemporaryName(filled);
  ASSERT_TRUE(read) << made;
  EXPECT_EQ(read->target, "GOOD.OUT");
  EXPECT_EQ(read->owner.pid, getpid());
  EXPECT_EQ(read->owner.start, StartTicks(getpid()));
  EXPECT_EQ(ReadTemporaryName(".steps.tsv.12-0.AAAAAA")->target, "steps.tsv");

  for (const char* other :
       {"GOOD.OUT", ".GOOD.OUT.a9X2bQ", ".GOOD.OUT.12-34.a9X2b", ".GOOD.OUT.12-34.a9X2b!",
        "GOOD.OUT.12-34.a9X2bQ", "..12-34.a9X2bQ", ".GOOD.OUT.12-.a9X2bQ", ".GOOD.OUT.-34.a9X2bQ",
        ".GOOD.OUT.0-34.a9X2bQ", ".GOOD.OUT.012-34.a9X2bQ", ".GOOD.OUT.12-34-a9X2bQ",
        ".GOOD.OUT.99999999999999999999-34.a9X2bQ", ".GOOD.OUT.12-34x.a9X2bQ"})
    EXPECT_FALSE(ReadTemporaryName(other)) << other;
}

// A run that has ended (reaped, or a zombie not yet reaped) and one whose pid a later process
// was given leave files that go; this process's own, its parent's and those of a living run
// whose start was not told stay, and so does every file that is no such temporary.
TEST(LeftoverTemporaries, OnlyTheFilesOfEndedRunsAreRemoved) {
  ScratchDir d;
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Lives until the parent has read its start: the end of the pipe is its cue.
    close(gate[1]);
    alarm(10);
    char byte;
    (void)!read(gate[0], &byte, 1);
    _exit(0);
  }
  const uint64_t childStart = StartTicks(child);
  close(gate[1]);
  close(gate[0]);
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);

  const pid_t self = getpid();
  const uint64_t selfStart = StartTicks(self);
  const std::string zombie = NameOf("GOOD.OUT", child, childStart);
  const std::string recycled = NameOf("BAD.OUT", self, selfStart + 1);
  const std::string own = NameOf("TRACE.RAW", self, selfStart);
  const std::string parents = NameOf("SINGLE.OUT", getppid(), StartTicks(getppid()));
  const std::string untold = NameOf("X.ORD", self, 0);
  for (const std::string& name : {zombie, recycled, own, parents, untold}) d.Write(name, "x");
  const std::set<std::string> strangers = {"GOOD.OUT", ".GOOD.OUT.a9X2bQ", ".profile",
                                           NameOf("LINK", child, childStart),
                                           NameOf("DIR", child, childStart)};
  d.Write("GOOD.OUT", "results");
  d.Write(".GOOD.OUT.a9X2bQ", "an older form, whose writer cannot be told");
  d.Write(".profile", "");
  ASSERT_EQ(symlink("GOOD.OUT", (d.Path() + "/" + NameOf("LINK", child, childStart)).c_str()), 0);
  ASSERT_EQ(mkdir((d.Path() + "/" + NameOf("DIR", child, childStart)).c_str(), 0755), 0);

  EXPECT_EQ(RemoveLeftoverTemporaries(d.Path()), 2);  // the zombie's and the recycled pid's
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string reaped = NameOf("MAK", child, childStart);
  d.Write(reaped, "x");
  EXPECT_EQ(RemoveLeftoverTemporaries(d.Path()), 1);

  std::set<std::string> kept = strangers;
  kept.insert({own, parents, untold});
  EXPECT_EQ(d.Names(), std::vector<std::string>(kept.begin(), kept.end()));
  EXPECT_EQ(d.Read("GOOD.OUT"), "results");
}

TEST(LeftoverTemporaries, AnotherUsersFileIsKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  ScratchDir d;
  const std::string name = NameOf("GOOD.OUT", getpid(), StartTicks(getpid()) + 1);
  d.Write(name, "x");
  ASSERT_EQ(chown((d.Path() + "/" + name).c_str(), 65534, 65534), 0);
  EXPECT_EQ(RemoveLeftoverTemporaries(d.Path()), 0);
  EXPECT_TRUE(d.Exists(name));
}

// A file named on the command line may lie in another directory: creating it clears that
// directory of the dead runs' temporaries too, while its own is being written.
TEST(LeftoverTemporaries, CreatingAFileByItsExactNameClearsItsDirectory) {
  ScratchDir d;
  const std::string dead = NameOf("steps.tsv", getpid(), StartTicks(getpid()) + 1);
  d.Write(dead, std::string(1000, 'x'));
  DiskDirectory directory(d.Path());
  FileResult<OutputFile> steps = directory.CreateExactly("steps.tsv");
  ASSERT_TRUE(steps);
  EXPECT_FALSE(d.Exists(dead));
  ASSERT_EQ(d.Names().size(), 1u);
  EXPECT_TRUE(ReadTemporaryName(d.Names()[0])) << "its own, being written";
  EXPECT_EQ(RemoveLeftoverTemporaries(d.Path()), 0);
  EXPECT_EQ(d.Names().size(), 1u);
}

}  // namespace
}  // namespace kirvo
