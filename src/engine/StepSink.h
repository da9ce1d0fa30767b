#pragma once
// Every changing step of a derivation, whatever the run shows on the screen or in its files:
// for tables of derivations written beside a run. The sink has output options of its own, so
// that a batch run's files stay as a batch run writes them (without orthographic or
// persistent steps) while the table shows those steps.
#include "engine/Segment.h"
#include "model/LoadedModel.h"

namespace kirvo {

enum class StepStage { kEtymonOrthographic, kPhonological, kPersistent };

class StepSink {
 public:
  virtual ~StepSink() = default;
  // The rule changed the word, which is now as given. As on the screen, a phonological step
  // shows the word before the persistent pass when persistent steps are shown, after it
  // otherwise.
  virtual void Step(StepStage stage, const RuleRecord& rule, const SegmentWord& word) = 0;

  bool showOrthographic = false;
  bool showPersistent = false;
};

}  // namespace kirvo
