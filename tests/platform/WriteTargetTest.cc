// A path named for writing, told apart however it is spelt: the working directory's files it
// is or would become, and whether it is written straight through.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/WriteTarget.h"
#include "support/ScratchDir.h"
#include "support/StreamReaders.h"

namespace kirvo {
namespace {

using testing::ScratchDir;
using testing::StreamReaders;

// A working directory "w" holding W.MAK, beside a directory "other".
class WriteTargetTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so links one test adds cannot turn up in the lists
  // another expects. O.TXT lies outside "w" to give a target that is no name of the working
  // directory.
  WriteTargetTest() {
    std::filesystem::create_directories(root.Path() + "/w/sub");
    std::filesystem::create_directories(root.Path() + "/other");
    root.Write("w/W.MAK", "rules");
    root.Write("other/O.TXT", "text");
  }
  std::string Working() const { return root.Path() + "/w"; }
  // `at` is taken from the root, but `to` is stored as written, so a relative one is resolved from
  // the directory holding the link: ".." at "w/sub/up" leads to "w".
  void Link(const std::string& to, const std::string& at) const {
    std::filesystem::create_symlink(to, root.Path() + "/" + at);
  }

  ScratchDir root;
};

TEST_F(WriteTargetTest, TheWorkingDirectorysNamesWhateverTheSpelling) {
  Link("..", "w/sub/up");
  Link("W.MAK", "w/link.tsv");
  Link("../w", "other/back");
  // A hard link is a second name for the same inode, with no path stored in either that leads to
  // the other.
  std::filesystem::create_hard_link(Working() + "/W.MAK", Working() + "/hard.tsv");
  struct Case {
    std::string path;
    std::vector<std::string> inWorking;
    std::vector<std::string> names;
  };
  // Order counts, as whole vectors are compared: the name reached by the path comes first, then
  // its other names. "./w.mak" finds W.MAK despite its case, yet `names` keeps the typed spelling.
  // A symbolic link adds the name it leads to, so "link.tsv" gives both, while "hard.tsv" gives
  // itself alone.
  const Case cases[] = {
      {"new.tsv", {"new.tsv"}, {"new.tsv"}},
      {"./w.mak", {"W.MAK"}, {"w.mak"}},
      {"./w.MAK", {"W.MAK"}, {"w.MAK"}},
      {"W.MAK", {"W.MAK", "hard.tsv", "link.tsv"}, {"W.MAK"}},
      {"sub/up/W.MAK", {"W.MAK", "hard.tsv", "link.tsv"}, {"W.MAK"}},
      {"../other/back/x", {"x"}, {"x"}},
      {"link.tsv", {"link.tsv", "W.MAK", "hard.tsv"}, {"link.tsv", "W.MAK"}},
      {"hard.tsv", {"hard.tsv", "W.MAK", "link.tsv"}, {"hard.tsv"}},
      {"../other/O.TXT", {}, {"O.TXT"}},
      {root.Path() + "/other/new", {}, {"new"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The test never changes the process's own directory; relative paths are resolved against the
    // directory passed here.
    FileResult<WriteTarget> target = LocateWriteTarget(c.path, Working());
    ASSERT_TRUE(target) << target.Error().reason;
    EXPECT_EQ(target->path, c.path);
    EXPECT_FALSE(target->direct);
    EXPECT_EQ(target->namesInWorkingDirectory, c.inWorking);
    EXPECT_EQ(target->names, c.names);
  }
}

TEST_F(WriteTargetTest, PathsThatLeadToNoFile) {
  struct Case {
    std::string path, reason;
  };
  // "sub" ends in a name that is taken by a directory, whereas "sub/" and ".." end in none. In the
  // last two the parent fails, so the reason quotes the parent while the error's file stays the
  // whole path as typed.
  const Case cases[] = {
      {"sub", "is a directory"},
      {"sub/", "is no file name"},
      {"..", "is no file name"},
      {"gone/x.tsv", "there is no directory \"gone\""},
      {"W.MAK/x.tsv", "\"W.MAK\": Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FileResult<WriteTarget> target = LocateWriteTarget(c.path, Working());
    ASSERT_FALSE(target);
    EXPECT_EQ(target.Error().file, c.path);
    EXPECT_EQ(target.Error().reason, c.reason);
  }
}

// A FIFO and a descriptor of the process have no place to rename into: the bytes go straight
// there, and only there. Each has its reader open before anything is written, so nothing
// waits.
TEST_F(WriteTargetTest, FifosAndDescriptorsAreWrittenStraightThrough) {
  StreamReaders readers(Working() + "/steps.fifo");
  const std::string writer = std::to_string(readers.PipeWriter());
  struct Case {
    std::string path;
    int reader;
    // The number named by the path, or -1 where the path names no descriptor.
    int descriptor;
  };
  const Case cases[] = {
      {"steps.fifo", readers.FifoReader(), -1},
      {"/dev/fd/" + writer, readers.PipeReader(), readers.PipeWriter()},
      {"/proc/self/fd/" + writer, readers.PipeReader(), readers.PipeWriter()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FileResult<WriteTarget> target = LocateWriteTarget(c.path, Working());
    ASSERT_TRUE(target) << target.Error().reason;
    EXPECT_TRUE(target->direct);
    EXPECT_EQ(target->descriptor, c.descriptor);
    FileResult<OutputFile> file = CreateWriteTarget(*target);
    ASSERT_TRUE(file) << file.Error().reason;
    file->Write("entry\tetymon\n");
    EXPECT_FALSE(file->Commit());
    // Taking the bytes also empties the pipe, which the last two cases share: leftovers of one
    // would spoil the comparison in the next.
    EXPECT_EQ(StreamReaders::Take(c.reader, 64), "entry\tetymon\n");
  }
  // F_GETFD fails with -1 on a closed descriptor.
  EXPECT_NE(fcntl(readers.PipeWriter(), F_GETFD), -1) << "our own descriptor stays open";
  // Temporaries have names that begin with a dot, so none may be found beside the FIFO.
  for (const auto& entry : std::filesystem::directory_iterator(Working()))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(WriteTargetTest, DevicesAreWrittenStraightThrough) {
  FileResult<WriteTarget> target = LocateWriteTarget("/dev/null", Working());
  ASSERT_TRUE(target);
  // A rename onto this path would put an ordinary file in place of the device.
  EXPECT_TRUE(target->direct);
  EXPECT_TRUE(target->namesInWorkingDirectory.empty());
  FileResult<OutputFile> file = CreateWriteTarget(*target);
  ASSERT_TRUE(file);
  file->Write("gone");
  // Commit gives back an error if there is one, so false means success.
  EXPECT_FALSE(file->Commit());
}

}  // namespace
}  // namespace kirvo
