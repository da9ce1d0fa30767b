// Saves that cannot be made: the old file stays as it was and the error names the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "ModelTestSupport.h"
#include "model/AlphabetFile.h"
#include "model/MakeupWriter.h"
#include "ui/LoadingScreen.h"
#include "ui/MessageBox.h"

namespace kirvo::testing {
namespace {

struct Saver {
  const char* file;  // as it exists on disk before the save
  std::function<std::optional<FileError>(World&)> save;
};

const std::vector<Saver> kSavers = {
    {"T.ALF", [](World& w) { return WriteAlphabetFile(w); }},
    {"T.MAK",
     [](World& w) {
       LoadingScreen notices(w);
       return WriteMakeupFile(w, "T.MAK", notices);
     }},
    {"T.ORD", [](World& w) { return SaveOrder(w); }},
};

class SaveFailure : public ModelTest {
 protected:
  SaveFailure() { ReadMakeupText("R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND R\r\n"); }
};

// Root may write into a read-only directory, so each save is tried by a child process that
// has given up root first.
TEST_F(SaveFailure, AReadOnlyDirectoryKeepsTheOldFile) {
  for (const Saver& s : kSavers) {
    SCOPED_TRACE(s.file);
    t.dir.Write(s.file, "old contents");
    chmod(t.dir.Path().c_str(), 0555);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
      t.session.RescanModels = false;
      auto error = s.save(t.world);
      bool named = error && error->file == s.file && !error->reason.empty();
      _exit(named && !t.session.RescanModels ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(t.dir.Path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(t.dir.Read(s.file), "old contents");
  }
}

TEST_F(SaveFailure, ADirectoryInTheFilesPlaceIsReported) {
  for (const Saver& s : kSavers) {
    SCOPED_TRACE(s.file);
    ASSERT_EQ(mkdir((t.dir.Path() + "/" + s.file).c_str(), 0755), 0);
    auto error = s.save(t.world);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, s.file);
    EXPECT_FALSE(error->reason.empty());
  }
}

TEST_F(SaveFailure, TheErrorBoxNamesTheFileAndTheReason) {
  t.console.ClearWindow();
  t.console.Write("underneath");
  Keys(1);
  ShowFileError(t.world, FileError{"LATIN.MAK", "Permission denied"});
  EXPECT_TRUE(ScreenMatches(t.keys.ScreensAtKeys().back(), R"(underneath







                       ┌────────────────────────────────┐
                       │  File "LATIN.MAK":             │
                       │  Permission denied             │
                       │  (Press any key to continue.)  │
                       └────────────────────────────────┘
)"));
  EXPECT_TRUE(ScreenMatches(t.console.screen(), "underneath\n"));
}

}  // namespace
}  // namespace kirvo::testing
