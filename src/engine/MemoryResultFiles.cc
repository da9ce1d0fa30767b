#include "engine/MemoryResultFiles.h"

namespace kirvo {

namespace {

class AppendSink : public OutputSink {
 public:
  explicit AppendSink(std::string& text) : text_(text) {}
  std::optional<FileError> Write(std::string_view bytes) override {
    text_.append(bytes);
    return std::nullopt;
  }
  std::optional<FileError> Commit() override { return std::nullopt; }

 private:
  std::string& text_;
};

}  // namespace

FileResult<InputFile> ResultTextsDirectory::Open(std::string_view name) const {
  return FileError{std::string(name), "is no file of a run's results"};
}

FileResult<OutputFile> ResultTextsDirectory::Create(std::string_view name) {
  std::string* text = name == "TRACE.RAW"    ? &texts_.trace
                      : name == "GOOD.OUT"   ? &texts_.good
                      : name == "BAD.OUT"    ? &texts_.bad
                      : name == "SINGLE.OUT" ? &texts_.single
                                             : nullptr;
  if (text == nullptr) return FileError{std::string(name), "is no file of a run's results"};
  return OutputFile(std::string(name), std::make_unique<AppendSink>(*text));
}

}  // namespace kirvo
