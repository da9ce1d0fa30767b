#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Arena.h"
#include "platform/DiskDirectory.h"
#include "support/ScratchDir.h"

namespace kirvo {
namespace {

using testing::ScratchDir;

TEST(DiskDirectory, FindsNamesWhateverTheirCase) {
  ScratchDir d;
  d.Write("latin.alf", "x");
  DiskDirectory dir(d.Path());
  EXPECT_EQ(dir.Resolve("LATIN.ALF"), "latin.alf");
  EXPECT_EQ(dir.Resolve("Latin.Alf"), "latin.alf");
  EXPECT_FALSE(dir.FileExists("LATIN.MAK"));
  EXPECT_FALSE(dir.FileExists("../latin.alf"));
}

TEST(DiskDirectory, SaveReplacesTheExistingSpellingOrCreatesUpperCase) {
  ScratchDir d;
  d.Write("latin.mak", "old");
  DiskDirectory dir(d.Path());
  EXPECT_FALSE(dir.Save("LATIN.MAK", "new"));
  EXPECT_EQ(d.Read("latin.mak"), "new");
  EXPECT_FALSE(d.Exists("LATIN.MAK"));
  EXPECT_FALSE(dir.Save("good.out", "g"));
  EXPECT_EQ(d.Read("GOOD.OUT"), "g");
}

// Root may write into a read-only directory, so the save is tried by a child process that
// has given up root first.
TEST(DiskDirectory, FailedSaveLeavesTheOldFileAndNamesIt) {
  ScratchDir d;
  d.Write("LATIN.ORD", "keep");
  chmod(d.Path().c_str(), 0555);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    DiskDirectory dir(d.Path());
    auto err = dir.Save("LATIN.ORD", "lost?");
    // What fails is the temporary file beside the target, and the reason says so.
    _exit(err && err->file == "LATIN.ORD" &&
                  err->reason == "no temporary file can be made beside it: Permission denied"
              ? 0
              : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  chmod(d.Path().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(d.Read("LATIN.ORD"), "keep");
}

TEST(DiskDirectory, ADirectoryInTheFilesPlaceIsReported) {
  ScratchDir d;
  mkdir((d.Path() + "/GOOD.OUT").c_str(), 0755);
  DiskDirectory dir(d.Path());
  auto err = dir.Save("GOOD.OUT", "x");
  ASSERT_TRUE(err);
  EXPECT_EQ(err->file, "GOOD.OUT");
  EXPECT_FALSE(dir.FileExists("GOOD.OUT"));
  // Found by its name in any case, as a file would be, and said to be what it is.
  FileResult<InputFile> opened = dir.Open("good.out");
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.Error().file, "GOOD.OUT");
  EXPECT_EQ(opened.Error().reason, "is a directory");
  EXPECT_EQ(dir.Open("BAD.OUT").Error().reason, "file not found");
  d.Write("BAD.OUT", "x");
  EXPECT_FALSE(dir.NotAFile("bad.out"));
}

TEST(DiskDirectory, RemoveDeletesEveryCaseVariant) {
  ScratchDir d;
  d.Write("a.sng", "1");
  d.Write("A.SNG", "2");
  DiskDirectory dir(d.Path());
  EXPECT_FALSE(dir.Remove("A.sng"));
  EXPECT_FALSE(d.Exists("a.sng"));
  EXPECT_FALSE(d.Exists("A.SNG"));
}

TEST(Arena, ReleaseToAMarkReusesTheSameMemory) {
  Arena arena;
  arena.New<int>(1);
  // The mark is taken after one allocation, so the release must go back to a point inside a block
  // and not just to an empty arena.
  auto mark = arena.GetMark();
  int* first = arena.New<int>(2);
  for (int i = 0; i < 100000; ++i) arena.New<int>(i);  // spills into further blocks
  arena.Release(mark);
  EXPECT_EQ(arena.GetMark(), mark);
  EXPECT_EQ(arena.New<int>(3), first);
}

}  // namespace
}  // namespace kirvo
