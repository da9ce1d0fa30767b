#include "engine/ResultFiles.h"

#include <charconv>
#include <string>

#include "platform/Utf8Text.h"

namespace kirvo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void PutNumber(OutputFile& file, uint64_t n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  file.Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  file.Put(' ');
}

}  // namespace

std::optional<FileError> ResultFiles::Create(Directory& directory, RunKind kind) {
  struct Wanted {
    std::optional<OutputFile>& file;
    std::string_view name;
    bool wanted;
  };
  const Wanted files[] = {
      {trace_, "TRACE.RAW", true},
      {good_, "GOOD.OUT", kind == RunKind::kPairBatch},
      {bad_, "BAD.OUT", kind == RunKind::kPairBatch},
      {single_, "SINGLE.OUT", kind == RunKind::kSingletonBatch},
  };
  for (const Wanted& w : files) {
    if (!w.wanted) continue;
    FileResult<OutputFile> created = directory.Create(w.name);
    if (!created) {
      trace_.reset();
      good_.reset();
      bad_.reset();
      single_.reset();
      return created.Error();
    }
    w.file = std::move(*created);
  }
  return std::nullopt;
}

void ResultFiles::ResultLine(std::string_view line) {
  if (!single_) return;
  single_->Write(utf8_ ? std::string_view(Cp437TextToUtf8(line)) : line);
  single_->Write(kLineEnd);
}

void ResultFiles::TraceEntry(int, uint32_t ruleNumber) {
  if (!trace_) return;
  PutNumber(*trace_, wordNumber_);
  PutNumber(*trace_, ruleNumber);
}

void ResultFiles::PairLine(bool okay, std::string_view etymon, std::string_view reflex) {
  std::optional<OutputFile>& file = okay ? good_ : bad_;
  if (!file) return;
  if (utf8_) {
    file->Write(Cp437TextToUtf8(etymon));
    file->Write(" > ");
    file->Write(Cp437TextToUtf8(reflex));
  } else {
    file->Write(etymon);
    file->Write(" > ");
    file->Write(reflex);
  }
  file->Write(kLineEnd);
}

std::optional<FileError> ResultFiles::FirstError() const {
  for (const std::optional<OutputFile>* f : {&trace_, &good_, &bad_, &single_})
    if (*f && (*f)->Error()) return (*f)->Error();
  return std::nullopt;
}

std::optional<FileError> ResultFiles::Commit() {
  std::optional<FileError> error = FirstError();
  for (std::optional<OutputFile>* f : {&trace_, &good_, &bad_, &single_}) {
    if (!*f) continue;
    // Files never committed are removed, and their targets stay as they were.
    if (!error) error = (*f)->Commit();
    f->reset();
  }
  return error;
}

}  // namespace kirvo
