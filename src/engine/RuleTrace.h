#pragma once
// The Rule Trace: which etymons each rule changed in the last batch run, written to
// TRACE.RUL. It releases the model's rules on the way.
#include "engine/ResultFiles.h"
#include "model/World.h"

namespace kirvo {

// lastBatch is the kind of the batch run that wrote TRACE.RAW: it says which word list the
// trace names words of.
void RuleTrace(World& world, RunKind lastBatch);

}  // namespace kirvo
