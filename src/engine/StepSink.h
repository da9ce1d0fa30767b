#pragma once
// Every changing step of a derivation, whatever the run shows of it: for tables of
// derivations written beside a run. Only the steps the output options show are given
// (orthographic and persistent ones when the session asks for them).
#include <string_view>

#include "engine/Segment.h"
#include "model/LoadedModel.h"

namespace kirvo {

class StepSink {
 public:
  virtual ~StepSink() = default;
  // The rule changed the word, which is now as given. The prefix is the step's label before
  // the rule's name: "O-" for an etymon orthographic rule, "P-" for a persistent one, two
  // blanks for a phonological rule in its own turn.
  virtual void Step(std::string_view prefix, const RuleRecord& rule, const SegmentWord& word) = 0;
};

}  // namespace kirvo
