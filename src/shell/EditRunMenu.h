#pragma once
// The Edit/Run menu of a loaded model: its three editors, its four runs and the viewers of
// its input and result files, each with the state of its files beside it. Whatever the model
// is not ready for is refused with a box.
#include <functional>

#include "engine/RunModel.h"
#include "model/World.h"
#include "platform/Directory.h"

namespace kirvo {

// The screens the menu hands its items to. The program uses the editors and the runs of the
// lower layers; tests put recorders in their place.
struct EditRunCalls {
  std::function<void(World&)> editAlphabet;
  std::function<void(World&)> editMakeup;
  std::function<void(World&)> editOrder;
  std::function<bool(World&)> setOutputOptions;  // true when the user gave up the run
  std::function<RunOutcome(World&, const RunRequest&)> runModel;
  std::function<void(World&, RunKind lastBatch)> ruleTrace;
};

EditRunCalls ProgramEditRunCalls();

// Runs the menu until Session.LeaveEditRun is true: Esc, or the end of a Rule Trace (which
// releases the rules, so the model must be loaded again). Either asks first when some of the
// model in memory is unsaved (ui/UnsavedWork). The caller clears LeaveEditRun,
// BatchRunDone and RuleNamesCleared for a freshly loaded model; the output options start
// switched off.
void EditRunMenu(World& world);
void EditRunMenu(World& world, const EditRunCalls& calls);

}  // namespace kirvo
