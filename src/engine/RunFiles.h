#pragma once
// The files the runs and the Rule Trace write in the working directory, and the one place that
// names them. A batch run writes the first four as it goes (TRACE.RAW in every mode, GOOD.OUT
// and BAD.OUT for pairs, SINGLE.OUT for singletons); the Rule Trace writes TRACE.RUL from
// TRACE.RAW, and a Pair Batch run CHANGES.OUT when it has ended.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kirvo {

enum class RunFile { kTraceRaw, kGoodPairs, kBadPairs, kSingletonOutput, kTraceReport, kChanges };

inline constexpr std::array<std::string_view, 6> kRunFileNames = {
    "TRACE.RAW", "GOOD.OUT", "BAD.OUT", "SINGLE.OUT", "TRACE.RUL", "CHANGES.OUT"};

// The files a batch run writes as it goes: the first ones of RunFile.
inline constexpr std::array<RunFile, 4> kBatchResultFiles = {
    RunFile::kTraceRaw, RunFile::kGoodPairs, RunFile::kBadPairs, RunFile::kSingletonOutput};

constexpr std::size_t RunFileIndex(RunFile file) {
  return static_cast<std::size_t>(file);
}

constexpr std::string_view RunFileName(RunFile file) {
  return kRunFileNames[RunFileIndex(file)];
}

// A file of a batch run is found at its index in kBatchResultFiles.
static_assert([] {
  for (std::size_t i = 0; i < kBatchResultFiles.size(); ++i)
    if (RunFileIndex(kBatchResultFiles[i]) != i) return false;
  return true;
}());

// The name within a text, for the messages that name a file: written once, here.
inline std::string WithRunFileName(std::string_view before, RunFile file, std::string_view after) {
  std::string text(before);
  text += RunFileName(file);
  text += after;
  return text;
}

}  // namespace kirvo
