#include "engine/ResultFiles.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ThreadTeam.h"
#include "platform/Utf8Text.h"

namespace kirvo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The digits and a blank; returns their count.
std::size_t Decimal(uint64_t n, char (&out)[24]) {
  char* end = std::to_chars(out, out + sizeof out - 1, n).ptr;
  *end++ = ' ';
  return static_cast<std::size_t>(end - out);
}

}  // namespace

std::optional<FileError> ResultFiles::Create(Directory& directory, RunKind kind) {
  for (RunFile file : kBatchResultFiles) {
    const bool wanted = file == RunFile::kTraceRaw ||
                        (kind == RunKind::kPairBatch &&
                         (file == RunFile::kGoodPairs || file == RunFile::kBadPairs)) ||
                        (kind == RunKind::kSingletonBatch && file == RunFile::kSingletonOutput);
    if (!wanted) continue;
    FileResult<OutputFile> created = directory.Create(RunFileName(file));
    if (!created) {
      for (std::optional<OutputFile>& f : files_) f.reset();
      return created.Error();
    }
    Slot(file) = std::move(*created);
  }
  return std::nullopt;
}

void ResultFiles::SetUtf8(bool listIsUtf8, const CharacterMap* map) {
  listUtf8_ = listIsUtf8;
  map_ = map != nullptr && !map->Empty() ? map : nullptr;
  utf8_ = listIsUtf8 || map_ != nullptr;
}

std::string ResultFiles::WordText(std::string_view cp437) const {
  if (!utf8_) return std::string(cp437);
  return map_ != nullptr ? map_->LettersToUtf8(cp437) : Cp437TextToUtf8(cp437);
}

void ResultFiles::ResultLine(std::string_view line) {
  std::optional<OutputFile>& single = Slot(RunFile::kSingletonOutput);
  if (!single) return;
  if (!utf8_) {
    single->Write(line);
  } else if (map_ == nullptr) {
    single->Write(Cp437TextToUtf8(line));
  } else {
    // The letters of a derivation line stand from column 31 to the first blank after them;
    // the label before them and the deviation after them are no letters of a word.
    constexpr std::size_t kLetterColumn = 30;
    const std::size_t start = std::min(line.size(), kLetterColumn);
    const std::size_t end = std::min(line.size(), line.find(' ', start));
    single->Write(Cp437TextToUtf8(line.substr(0, start)));
    single->Write(map_->LettersToUtf8(line.substr(start, end - start)));
    single->Write(Cp437TextToUtf8(line.substr(end)));
  }
  single->Write(kLineEnd);
}

void ResultFiles::SetWordNumber(uint64_t number) {
  wordNumberSize_ = Decimal(number, wordNumber_);
}

void ResultFiles::TraceEntry(int, uint32_t ruleNumber) {
  std::optional<OutputFile>& trace = Slot(RunFile::kTraceRaw);
  if (!trace) return;
  char rule[24];
  trace->Write({wordNumber_, wordNumberSize_});
  trace->Write({rule, Decimal(ruleNumber, rule)});
}

void ResultFiles::PairLine(bool okay, std::string_view etymon, std::string_view reflex) {
  std::optional<OutputFile>& file = Slot(okay ? RunFile::kGoodPairs : RunFile::kBadPairs);
  if (!file) return;
  if (utf8_) {
    file->Write(WordText(etymon));
    file->Write(" > ");
    file->Write(WordText(reflex));
  } else {
    file->Write(etymon);
    file->Write(" > ");
    file->Write(reflex);
  }
  file->Write(kLineEnd);
}

std::optional<FileError> ResultFiles::FirstError() const {
  for (const std::optional<OutputFile>& f : files_)
    if (f && f->Error()) return f->Error();
  return std::nullopt;
}

void ResultFiles::Flush() {
  for (std::optional<OutputFile>& f : files_)
    if (f) f->Flush();
}

namespace {

// `step` done to every file at once, each on a thread of the team: the files wait for the disk
// side by side. The first failure, in the files' order.
template <typename Step>
std::optional<FileError> SideBySide(const std::vector<OutputFile*>& files, Step step) {
  std::vector<std::optional<FileError>> failed(files.size());
  {
    TaskGroup others;
    for (std::size_t i = 1; i < files.size(); ++i) {
      try {
        others.Run([&failed, &files, &step, i] { failed[i] = step(*files[i]); });
      } catch (const std::system_error&) {
        failed[i] = step(*files[i]);  // no thread to be had: one after the other, then
      }
    }
    if (!files.empty()) failed[0] = step(*files[0]);
  }
  for (const std::optional<FileError>& error : failed)
    if (error) return error;
  return std::nullopt;
}

}  // namespace

std::optional<FileError> ResultFiles::Commit() {
  std::optional<FileError> error = FirstError();
  std::vector<OutputFile*> files;
  for (std::optional<OutputFile>& f : files_)
    if (f) files.push_back(&*f);
  // Every file is made durable before any is put in place, so that a failure to write leaves
  // all the old results. Putting a file in place frees the old one, which takes as long as
  // writing it: that too is done side by side.
  if (!error) error = SideBySide(files, [](OutputFile& file) { return file.Sync(); });
  if (!error) error = SideBySide(files, [](OutputFile& file) { return file.Commit(); });
  // Files never committed are removed, and their targets stay as they were.
  for (std::optional<OutputFile>& f : files_) f.reset();
  return error;
}

}  // namespace kirvo
