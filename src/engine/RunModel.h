#pragma once
// The run driver: an Interactive run on typed words, or a Pair or Singleton Batch run over an
// input file, with the result files and the screens shown during and after the run. The
// caller says which run and hands over the input; the run says what it did.
#include <cstdint>

#include "engine/ResultFiles.h"
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

struct RunRequest {
  RunKind kind = RunKind::kInteractive;
  // NAME.PAR or NAME.SNG for a batch run, opened by the caller; not used by an Interactive
  // run.
  InputFile* input = nullptr;
};

struct RunOutcome {
  // The run's result files are in place (TRACE.RAW, and GOOD.OUT and BAD.OUT or SINGLE.OUT);
  // false when they could not be created or written, and the files of the run before stay.
  bool saved = false;
  uint64_t entries = 0;      // entries of the list read, set-aside ones included
  uint64_t setAside = 0;     // entries the run did not derive
  uint64_t right = 0;        // pairs judged right (Pair Batch)
  uint64_t wrong = 0;        // pairs judged wrong
  bool interrupted = false;  // a key stopped the run before the end of the list
};

// The run state of the session (batch, pairMode), which the derivation's display follows,
// is set from the request; the output options are the session's own.
RunOutcome RunModel(World& world, const RunRequest& request);

}  // namespace kirvo
