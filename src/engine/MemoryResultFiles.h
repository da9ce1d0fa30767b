#pragma once
// The result files of part of a run, written into strings instead of files: ResultFiles over
// a directory that keeps each file it creates in memory, so that what a worker writes for a
// chunk of the list has exactly the bytes the run's own files would have received.
#include <array>
#include <string>
#include <string_view>

#include "engine/RunFiles.h"
#include "platform/Directory.h"

namespace kirvo {

// What each of kBatchResultFiles received.
struct ResultTexts {
  std::array<std::string, kBatchResultFiles.size()> texts;
  std::string& operator[](RunFile file) { return texts[RunFileIndex(file)]; }
  const std::string& operator[](RunFile file) const { return texts[RunFileIndex(file)]; }
  void Clear() {
    for (std::string& text : texts) text.clear();
  }
};

// Creates the files of kBatchResultFiles as appends to the texts; nothing else.
// The texts can be changed between writes, so that one set of files (with its buffers, made
// once) writes the results of one part of a run after another.
class ResultTextsDirectory : public Directory {
 public:
  explicit ResultTextsDirectory(ResultTexts& texts) : texts_(&texts) {}
  // The texts the files append to from now on; what their buffers hold must have been
  // flushed to the texts before.
  void Into(ResultTexts& texts) { texts_ = &texts; }

  std::optional<std::string> Resolve(std::string_view) const override { return std::nullopt; }
  std::vector<std::string> FilesWithExtension(std::string_view) const override { return {}; }
  std::optional<FileError> Remove(std::string_view) override { return std::nullopt; }
  FileResult<InputFile> Open(std::string_view name) const override;
  FileResult<OutputFile> Create(std::string_view name) override;

 private:
  ResultTexts* texts_;
};

}  // namespace kirvo
