#pragma once
// A Pair or Singleton Batch run over the words of the input file.
#include <string>

#include "engine/Derivation.h"
#include "engine/InputWords.h"
#include "engine/PairVerdict.h"
#include "engine/ResultFiles.h"
#include "engine/RunModel.h"
#include "engine/VerdictChanges.h"
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// What goes on around the batch loop: the menu's run shows every word on the screen and
// stops at a key; a run from the command line shows nothing of the kind.
class BatchWatcher {
 public:
  virtual ~BatchWatcher() = default;
  // Asked before every entry: whether the run is to stop here.
  virtual bool Stopped() = 0;
  // The entry is about to be derived.
  virtual void Deriving(const ListEntry& entry) { (void)entry; }
  // The entry was derived; the derived word is in the derivation (a pair not yet judged).
  virtual void Derived(const ListEntry& entry, Derivation& derivation) {
    (void)entry;
    (void)derivation;
  }
  virtual void PairJudged(const ListEntry& entry, PairVerdict verdict) = 0;
  virtual void SingletonDerived(const ListEntry& entry) = 0;
};

// Derives every word the list yields until its end, a stop or a failed write, judges pairs,
// writes the result lines through the files (the derivation's sink is the caller's to set),
// and commits nothing. The outcome says what was read and judged; saved is left false.
// With `changes`, each pair is matched with its verdict in the run before as it is judged.
RunOutcome RunBatchLoop(World& world, Derivation& derivation, InputFile& input, ResultFiles& files,
                        BatchWatcher& watcher, VerdictChanges* changes = nullptr);

// The derived form of a pair now wrong, as a step line shows it: its letters, then what they
// do not say.
std::string DerivedForm(Derivation& derivation, const SegmentWord& word);

// CHANGES.OUT, after a Pair Batch whose files were put in place.
std::optional<FileError> SaveVerdictChanges(Directory& directory, const VerdictChanges& changes);

// The run's files have been created. Shows the interrupt box and the list of words, derives
// every word the list yields until its end or a key press, judges pairs, and shows the
// closing box once the files are in place (or the box of the file that failed).
RunOutcome RunBatch(World& world, InputFile& input, ResultFiles& files);

}  // namespace kirvo
