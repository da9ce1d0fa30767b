// The installed help file stands in for a missing one in the working directory, for reading
// only; the working directory's own file wins, and nothing else is looked for elsewhere.
#include <gtest/gtest.h>

#include "platform/SharedFilesDirectory.h"
#include "support/ScratchDir.h"

namespace kirvo::testing {
namespace {

std::string ReadThrough(const Directory& directory, std::string_view name) {
  FileResult<std::string> bytes = directory.ReadAll(name);
  return bytes ? *bytes : "(" + bytes.Error().reason + ")";
}

TEST(SharedFilesDirectory, HelpFileFromTheInstallationOnlyWhenTheWorkingDirectoryHasNone) {
  ScratchDir working, shared;
  shared.Write("kirvo.hlp", "installed");
  shared.Write("SPANISH.MAK", "not a shared file");
  DiskDirectory disk(working.Path());
  SharedFilesDirectory directory(disk, shared.Path(), {"kirvo.hlp"});

  EXPECT_TRUE(directory.FileExists("KIRVO.HLP"));
  EXPECT_EQ(ReadThrough(directory, "kirvo.hlp"), "installed");
  EXPECT_FALSE(directory.FileExists("SPANISH.MAK"));
  EXPECT_TRUE(directory.FilesWithExtension("HLP").empty());

  // A write goes to the working directory, which then has a help file of its own.
  ASSERT_FALSE(directory.Save("kirvo.hlp", "own"));
  EXPECT_EQ(working.Read("KIRVO.HLP"), "own");
  EXPECT_EQ(shared.Read("kirvo.hlp"), "installed");
  EXPECT_EQ(ReadThrough(directory, "KIRVO.HLP"), "own");
}

}  // namespace
}  // namespace kirvo::testing
