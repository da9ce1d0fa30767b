#pragma once
// The Rule Trace: which etymons each rule changed in the last batch run, written to
// TRACE.RUL. It releases the model's rules on the way.
#include <optional>
#include <string_view>

#include "engine/ResultFiles.h"
#include "model/World.h"

namespace kirvo {

// lastBatch is the kind of the batch run that wrote TRACE.RAW: it says which word list the
// trace names words of.
void RuleTrace(World& world, RunKind lastBatch);

// What the Rule Trace shows while it works: the menu's title box, or nothing.
class RuleTraceView {
 public:
  virtual ~RuleTraceView() = default;
  // TRACE.RUL has been created; the work begins.
  virtual void Begin() = 0;
  virtual void Progress(std::string_view before, std::string_view word, std::string_view after) = 0;
};

struct RuleTraceFailure {
  FileError error;
  std::string_view consequence;
  bool inputMissing = false;  // the word list of the batch run is not there (error.file names it)
};

// The Rule Trace without its screens: reads TRACE.RAW and the word list, writes TRACE.RUL and
// releases the model's rules on the way. Nothing when TRACE.RUL is in place.
std::optional<RuleTraceFailure> MakeRuleTrace(World& world, RunKind lastBatch, RuleTraceView& view);

}  // namespace kirvo
