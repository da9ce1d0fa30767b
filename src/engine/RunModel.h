#pragma once
// The run driver: an Interactive run on typed words, or a Pair or Singleton Batch run over an
// input file, with the result files and the screens shown during and after the run.
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// Runs the model as the session's run state says (batch, pairMode). For a batch run, input is
// NAME.PAR or NAME.SNG, opened by the caller; it is not used by an Interactive run.
void RunModel(World& world, InputFile* input);

}  // namespace kirvo
