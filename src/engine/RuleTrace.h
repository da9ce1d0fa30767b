#pragma once
// The Rule Trace: which etymons each rule changed in the last batch run, written to
// TRACE.RUL. It releases the model's rules on the way.
#include "model/World.h"

namespace kirvo {

void RuleTrace(World& world);

}  // namespace kirvo
