#pragma once
// The files a run writes: TRACE.RAW in every mode, GOOD.OUT and BAD.OUT in a Pair Batch run,
// SINGLE.OUT in a Singleton Batch run. Each is written beside its target and put in its place
// only when the run has ended with every file written whole, so a run that fails half-way
// leaves the results of the run before it as they were, all of them together.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/DerivationSink.h"
#include "engine/RunFiles.h"
#include "model/CharacterMap.h"
#include "platform/Directory.h"

namespace kirvo {

enum class RunKind { kInteractive, kPairBatch, kSingletonBatch };

class ResultFiles : public DerivationSink {
 public:
  // Creates the run's files; the error of the first one that cannot be created, if any (the
  // others are then given up too).
  std::optional<FileError> Create(Directory& directory, RunKind kind);

  // How the words are read and written: a UTF-8 list's words go back in UTF-8, as they were
  // typed; a model with a character map reads its UTF-8 lists through the map and writes its
  // results in UTF-8 with the mapped characters, whatever the list.
  void SetUtf8(bool listIsUtf8, const CharacterMap* map = nullptr);
  bool ListIsUtf8() const { return listUtf8_; }
  bool Utf8() const { return utf8_; }
  const CharacterMap* Map() const { return map_; }
  // A word as the files write it.
  std::string WordText(std::string_view cp437) const;

  // The word the trace entries that follow belong to. The trace keeps the run's own count,
  // which the derivation's int cannot hold in a list of billions of words.
  void SetWordNumber(uint64_t number);

  // SINGLE.OUT.
  void ResultLine(std::string_view line) override;
  // TRACE.RAW: "w r ", no line breaks.
  void TraceEntry(int wordNumber, uint32_t ruleNumber) override;
  // GOOD.OUT or BAD.OUT: "etymon > reflex".
  void PairLine(bool okay, std::string_view etymon, std::string_view reflex);

  // The run's file (one of kBatchResultFiles), if it writes one: for lines formatted
  // elsewhere and appended as they are.
  OutputFile* File(RunFile file) {
    if (RunFileIndex(file) >= files_.size()) return nullptr;
    std::optional<OutputFile>& f = Slot(file);
    return f ? &*f : nullptr;
  }

  // What the files buffer goes to their sinks now.
  void Flush();

  // The first write that failed so far (a full disk), if any.
  std::optional<FileError> FirstError() const;
  // Puts the files in their places. When a write had failed none is; otherwise the first
  // failure of the commits is returned.
  std::optional<FileError> Commit();

 private:
  std::optional<OutputFile>& Slot(RunFile file) { return files_[RunFileIndex(file)]; }

  // Indexed by RunFile, in the order the files are created and committed.
  std::array<std::optional<OutputFile>, kBatchResultFiles.size()> files_;
  // The word number as TRACE.RAW writes it, blank included: made once for all of the word's
  // entries.
  char wordNumber_[24] = {'0', ' '};
  std::size_t wordNumberSize_ = 2;
  bool listUtf8_ = false;
  bool utf8_ = false;
  const CharacterMap* map_ = nullptr;  // none, or a map with letters
};

}  // namespace kirvo
