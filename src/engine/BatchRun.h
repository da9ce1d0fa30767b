#pragma once
// A Pair or Singleton Batch run over the words of the input file.
#include "engine/ResultFiles.h"
#include "engine/RunModel.h"
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// The run's files have been created. Shows the interrupt box and the list of words, derives
// every word the list yields until its end or a key press, judges pairs, and shows the
// closing box once the files are in place (or the box of the file that failed).
RunOutcome RunBatch(World& world, InputFile& input, ResultFiles& files);

}  // namespace kirvo
