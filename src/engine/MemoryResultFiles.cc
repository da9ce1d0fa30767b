/*
 * Turns the creation of a run's result file into an append to one of four strings: Create matches
 * the name to a member of ResultTexts and gives an OutputFile an AppendSink for it. Other names
 * get an error, and opening for reading fails for every name.
 */
#include "engine/MemoryResultFiles.h"

namespace kirvo {

namespace {

class AppendSink : public OutputSink {
 public:
  AppendSink(ResultTexts* const& texts, std::string ResultTexts::*text)
      : texts_(texts), text_(text) {}
  std::optional<FileError> Write(std::string_view bytes) override {
    (texts_->*text_).append(bytes);
    return std::nullopt;
  }
  std::optional<FileError> Commit() override { return std::nullopt; }

 private:
  // Refers to the directory's own pointer, not to a copy of it, so Into redirects files already
  // created; the directory must therefore outlive them.
  ResultTexts* const& texts_;
  std::string ResultTexts::*text_;
};

}  // namespace

FileResult<InputFile> ResultTextsDirectory::Open(std::string_view name) const {
  return FileError{std::string(name), "is no file of a run's results"};
}

FileResult<OutputFile> ResultTextsDirectory::Create(std::string_view name) {
  std::string ResultTexts::*text = name == "TRACE.RAW"    ? &ResultTexts::trace
                                   : name == "GOOD.OUT"   ? &ResultTexts::good
                                   : name == "BAD.OUT"    ? &ResultTexts::bad
                                   : name == "SINGLE.OUT" ? &ResultTexts::single
                                                          : nullptr;
  if (text == nullptr) return FileError{std::string(name), "is no file of a run's results"};
  return OutputFile(std::string(name), std::make_unique<AppendSink>(texts_, text));
}

}  // namespace kirvo
