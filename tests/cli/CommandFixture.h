#pragma once
// The commands as a script calls them (arguments in, exit status, stdout and stderr out), and
// the same runs made as the Edit/Run menu makes them, headless, in a directory of their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "engine/RuleTrace.h"
#include "engine/RunModel.h"
#include "model/LoadModel.h"
#include "model/ModelFiles.h"
#include "model/ModelScan.h"
#include "platform/DiskDirectory.h"
#include "platform/SpaceBarBackend.h"
#include "support/ScratchDir.h"
#include "ui/LoadingScreen.h"

namespace kirvo::testing {

struct CommandResult {
  int status = -1;
  std::string out, err;
};

// A stream whose bytes the test reads afterwards.
class CapturedStream {
 public:
  CapturedStream() : file_(open_memstream(&buffer_, &size_)) {}
  ~CapturedStream() {
    std::fclose(file_);
    std::free(buffer_);
  }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;
  std::FILE* get() { return file_; }
  std::string Text() {
    std::fflush(file_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

inline CommandResult Invoke(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  const ParsedCommandLine parsed = ParseCommandLine(views);
  if (!parsed.command) return {kExitError, "", parsed.error};
  CapturedStream out, err;
  CommandResult result;
  result.status = RunCommand(*parsed.command, out.get(), err.get());
  result.out = out.Text();
  result.err = err.Text();
  return result;
}

// The files of one model directory copied into another.
inline void CopyFiles(const std::string& from, const std::string& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), std::filesystem::path(to) / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
}

// A batch run, and the Rule Trace after it when asked, as the menu makes them: the model
// chosen from the scan, loaded with the loading screen, the output options off. Every key
// asked for is a space, so that no caution or closing box stops the run.
inline void MenuRun(const std::string& path, std::string_view model, RunKind kind, bool trace) {
  SpaceBarBackend keys;
  Console console(keys);
  DiskDirectory directory(path);
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel loaded;
  World world{console, directory, session, catalogue, alphabet, loaded};
  catalogue.ModelName = model;
  ScanModels(world);
  ASSERT_EQ(catalogue.Current().name.view(), model);
  LoadingScreen notices(world);
  LoadModel(world, notices);
  session.showOrthographic = false;
  session.showPersistent = false;
  const bool pairs = kind == RunKind::kPairBatch;
  FileResult<InputFile> input =
      directory.Open(ModelFileName(model, pairs ? ModelFile::kPairs : ModelFile::kSingletons));
  ASSERT_TRUE(input.has_value());
  ASSERT_TRUE(RunModel(world, RunRequest{kind, &*input}).saved);
  if (trace) RuleTrace(world, kind);
  loaded.Release();
}

// Every file a run or trace writes, byte for byte, in both directories.
inline void ExpectSameResults(const ScratchDir& menu, const ScratchDir& command) {
  for (const char* name :
       {"GOOD.OUT", "BAD.OUT", "CHANGES.OUT", "SINGLE.OUT", "TRACE.RAW", "TRACE.RUL"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(menu.Exists(name), command.Exists(name));
    EXPECT_TRUE(menu.Read(name) == command.Read(name)) << "the files differ";
  }
}

inline std::string DemoDirectory() {
  return std::string(KIRVO_SOURCE_DIR) + "/demo";
}

}  // namespace kirvo::testing
