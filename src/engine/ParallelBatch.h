#pragma once
// A Pair or Singleton Batch run without a screen, its words derived on several threads: the
// calling thread and threads of the process's team (platform/ThreadTeam.h). The workers take
// turns cutting the list into blocks of whole entries (see ListBlocks.h); each reads, derives
// and judges its block in a world of its own (a console that never waits, a copy of the
// session, the alphabet and the model shared for reading), into memory; they take turns
// writing the blocks in list order too. The files, the cautions, the side text and the rules'
// affected flags are what the one-thread loop gives, byte for byte.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/BatchRun.h"
#include "platform/OutputFile.h"

namespace kirvo {

struct ParallelBatch {
  int jobs = 1;
  // Of the list's bytes, in each block a worker reads and derives.
  std::size_t blockBytes = 32768;
  // A worker's watcher, for its own derivation; what it writes to `side` goes to sideFile.
  // Its Stopped is never asked: nothing stops a run without a screen.
  std::function<std::unique_ptr<BatchWatcher>(Derivation& derivation, std::string& side)> watcher;
  OutputFile* sideFile = nullptr;
  // After each block written: the number of the last entry it held. Called on the worker that
  // wrote it, never on two at once; so are the world's message lines.
  std::function<void(uint64_t entryNumber)> progress;
  // How the words are read and written: taken from the run's files (see ResultFiles::SetUtf8).
  bool listIsUtf8 = false;
  const CharacterMap* map = nullptr;
};

// The world's message lines receive the cautions, in list order; they must be set.
RunOutcome RunParallelBatch(World& world, InputFile& input, ResultFiles& files,
                            const ParallelBatch& how, VerdictChanges* changes = nullptr);

}  // namespace kirvo
