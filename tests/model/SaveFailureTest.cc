// Saves that cannot be made: the old file stays as it was and the error names the file and
// the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "ModelTestSupport.h"
#include "model/AlphabetFile.h"
#include "model/MakeupWriter.h"
#include "ui/LoadingScreen.h"
#include "ui/MessageBox.h"

namespace kirvo::testing {
namespace {

// Gives the three save functions one shape, so each test can run the same checks on them. An empty
// optional from save means success.
struct Saver {
  const char* file;  // as it exists on disk before the save
  std::function<std::optional<FileError>(World&)> save;
};

// The file names must agree with the model name the fixture sets up, because the alphabet and
// order savers take no name and work theirs out from the world.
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
  // A small makeup with one rule, so that the savers have a model to write.
  SaveFailure() { ReadMakeupText("R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND R\r\n"); }

  // Temporary files left in the directory.
  int HiddenFiles() const {
    // The directory iterator leaves out "." and "..", so a name that starts with a dot is a real
    // hidden file and the expected count is exactly 0.
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.Path()))
      n += entry.path().filename().string()[0] == '.' ? 1 : 0;
    return n;
  }
};

// Each way a save can fail on a real disk, struck at one point of the save.
const std::vector<Fault> kFaults = {
    {FileOperation::kCreate, "Permission denied"},
    {FileOperation::kWrite, "No space left on device", "", 3},
    {FileOperation::kCommit, "Input/output error"},
};

TEST_F(SaveFailure, AFailedSaveNamesTheFileAndItsReasonAndKeepsTheOldFile) {
  for (const Saver& s : kSavers) {
    for (const Fault& fault : kFaults) {
      SCOPED_TRACE(std::string(s.file) + ": " + fault.reason);
      // Written afresh for each of the nine pairs of saver and fault, so the later comparison does
      // not depend on what an earlier round left.
      t.dir.Write(s.file, "old contents");
      t.directory.Inject(fault);
      // Cleared before the save, so a true value afterwards can come only from the failed save
      // itself.
      t.session.RescanModels = false;
      const std::optional<FileError> error = s.save(t.world);
      // Lifts the fault before the next round, which must meet its own fault and not this one.
      t.directory.Heal();
      ASSERT_TRUE(error);
      EXPECT_EQ(error->file, s.file);
      EXPECT_EQ(error->reason, fault.reason);
      EXPECT_FALSE(t.session.RescanModels);
      EXPECT_EQ(t.dir.Read(s.file), "old contents");
      EXPECT_EQ(HiddenFiles(), 0);
    }
  }
}

TEST_F(SaveFailure, ADirectoryInTheFilesPlaceIsReported) {
  for (const Saver& s : kSavers) {
    SCOPED_TRACE(s.file);
    // Here the failure comes from the file system and not from an injected fault. The wording of
    // the reason is therefore left open, and the test asks only that there is one.
    ASSERT_EQ(mkdir((t.dir.Path() + "/" + s.file).c_str(), 0755), 0);
    auto error = s.save(t.world);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, s.file);
    EXPECT_FALSE(error->reason.empty());
  }
}

TEST_F(SaveFailure, TheErrorBoxNamesTheFileAndTheReason) {
  // Text under the box, so the last check can tell that closing the box brings the old screen
  // back.
  t.console.ClearWindow();
  t.console.Write("underneath");
  // The key is queued before the box is shown, because ShowFileError waits for one.
  Keys(1);
  t.directory.Inject({FileOperation::kCreate, "Permission denied"});
  // The name is passed in lower case, while the box below must show it in capitals.
  const std::optional<FileError> error = WriteMakeupFile(t.world, "latin.mak", t.notices);
  ASSERT_TRUE(error);
  ShowFileError(t.world, *error);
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
