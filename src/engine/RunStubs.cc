// Stand-ins until the run modes are built.
#include "engine/OutputOptions.h"
#include "engine/RuleTrace.h"
#include "engine/RunModel.h"

namespace kirvo {

void RunModel(World&, InputFile*) {}
bool SetOutputOptions(World&) { return true; }
void RuleTrace(World&) {}

}  // namespace kirvo
