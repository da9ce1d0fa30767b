// No temporary file outlives the program: committed files leave none, abandoned ones are
// removed, and std::exit or a crash signal removes those still being written.
#include <dirent.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/DiskDirectory.h"
#include "platform/TemporaryFiles.h"
#include "platform/terminal/TerminalRestore.h"
#include "support/ScratchDir.h"

namespace kirvo {

// Outside the anonymous namespace so that the store to it is kept: a file still being
// written when the program ends, never destroyed.
OutputFile* gUnfinished = nullptr;

namespace {

using testing::ScratchDir;

std::vector<std::string> HiddenFiles(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = opendir(path.c_str());
  while (dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    if (n[0] == '.' && n != "." && n != "..") names.push_back(n);
  }
  closedir(d);
  return names;
}

// Half a result file written, then the program ends without destroying it.
void LeaveAFileUnfinished(const std::string& path) {
  DiskDirectory dir(path);
  FileResult<OutputFile> file = dir.Create("GOOD.OUT");
  if (!file) std::abort();
  gUnfinished = new OutputFile(std::move(*file));
  gUnfinished->Write(std::string(1 << 17, 'x'));  // past the buffer: on disk already
  if (HiddenFiles(path).size() != 1 || TemporaryFiles::Count() != 1) std::abort();
}

TEST(TemporaryFiles, ListedWhileWrittenAndGoneOnceCommittedOrAbandoned) {
  ScratchDir d;
  d.Write("GOOD.OUT", "old");
  DiskDirectory dir(d.Path());
  {
    FileResult<OutputFile> abandoned = dir.Create("GOOD.OUT");
    ASSERT_TRUE(abandoned);
    abandoned->Write("lost");
    EXPECT_EQ(HiddenFiles(d.Path()).size(), 1u);
    EXPECT_EQ(TemporaryFiles::Count(), 1);
  }
  EXPECT_TRUE(HiddenFiles(d.Path()).empty());
  EXPECT_EQ(TemporaryFiles::Count(), 0);
  EXPECT_EQ(d.Read("GOOD.OUT"), "old");

  FileResult<OutputFile> kept = dir.Create("GOOD.OUT");
  ASSERT_TRUE(kept);
  kept->Write("new");
  EXPECT_FALSE(kept->Commit());
  EXPECT_TRUE(HiddenFiles(d.Path()).empty());
  EXPECT_EQ(TemporaryFiles::Count(), 0);
  EXPECT_EQ(d.Read("GOOD.OUT"), "new");
}

TEST(TemporaryFiles, RemovedWhenTheProgramExits) {
  ScratchDir d;
  d.Write("GOOD.OUT", "old");
  EXPECT_EXIT(
      {
        LeaveAFileUnfinished(d.Path());
        std::exit(130);
      },
      ::testing::ExitedWithCode(130), "");
  EXPECT_TRUE(HiddenFiles(d.Path()).empty());
  EXPECT_EQ(d.Read("GOOD.OUT"), "old");
}

TEST(TemporaryFiles, RemovedWhenTheProgramCrashes) {
  ScratchDir d;
  EXPECT_DEATH(
      {
        InstallCrashRestore();
        LeaveAFileUnfinished(d.Path());
        raise(SIGABRT);
      },
      "");
  EXPECT_TRUE(HiddenFiles(d.Path()).empty());
}

TEST(TemporaryFiles, AFullListRefusesANewFileRatherThanLoseTrackOfIt) {
  ScratchDir d;
  DiskDirectory dir(d.Path());
  std::vector<OutputFile> open;
  for (int i = 0; i < TemporaryFiles::kCapacity; ++i) {
    FileResult<OutputFile> file = dir.Create("F" + std::to_string(i));
    ASSERT_TRUE(file);
    open.push_back(std::move(*file));
  }
  FileResult<OutputFile> refused = dir.Create("ONE.MORE");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error().file, "ONE.MORE");
  EXPECT_FALSE(refused.Error().reason.empty());
  EXPECT_EQ(HiddenFiles(d.Path()).size(), static_cast<size_t>(TemporaryFiles::kCapacity));
  open.clear();
  EXPECT_TRUE(HiddenFiles(d.Path()).empty());
  EXPECT_TRUE(dir.Create("ONE.MORE"));
}

TEST(TemporaryFiles, ATooLongNameIsRefused) {
  ScratchDir d;
  DiskDirectory dir(d.Path());
  FileResult<OutputFile> refused = dir.Create(std::string(TemporaryFiles::kLongestPath, 'A'));
  ASSERT_FALSE(refused);
  EXPECT_FALSE(refused.Error().reason.empty());
}

}  // namespace
}  // namespace kirvo
