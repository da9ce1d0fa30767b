/*
 * Finds a created file's name among the batch result files and returns an OutputFile whose sink
 * appends to that file's string.
 */
#include "engine/MemoryResultFiles.h"

#include <algorithm>

namespace kirvo {

namespace {

class AppendSink : public OutputSink {
 public:
  AppendSink(ResultTexts* const& texts, RunFile file) : texts_(texts), file_(file) {}
  std::optional<FileError> Write(std::string_view bytes) override {
    (*texts_)[file_].append(bytes);
    return std::nullopt;
  }
  std::optional<FileError> Commit() override { return std::nullopt; }

 private:
  // Refers to the directory's own pointer, so Into also redirects files already created; the
  // directory must outlive them.
  ResultTexts* const& texts_;
  RunFile file_;
};

}  // namespace

FileResult<InputFile> ResultTextsDirectory::Open(std::string_view name) const {
  return FileError{std::string(name), "is no file of a run's results"};
}

FileResult<OutputFile> ResultTextsDirectory::Create(std::string_view name) {
  const auto file = std::find_if(kBatchResultFiles.begin(), kBatchResultFiles.end(),
                                 [name](RunFile f) { return RunFileName(f) == name; });
  // ResultTexts has a string only for these files, so another name has nowhere to go.
  if (file == kBatchResultFiles.end())
    return FileError{std::string(name), "is no file of a run's results"};
  return OutputFile(std::string(name), std::make_unique<AppendSink>(texts_, *file));
}

}  // namespace kirvo
