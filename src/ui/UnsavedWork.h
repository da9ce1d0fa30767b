#pragma once
// The one guard of the model in memory. Every way that gives it up while some of it is unsaved
// (Esc at the Edit/Run menu, the makeup editor's save, which ends that menu, the Rule Trace,
// which releases the rules, an interrupt, which ends the program) asks first: a box names the
// unsaved files and offers to save them, to go on without them, or to go back. With nothing
// unsaved it asks nothing.
#include "model/UnsavedParts.h"
#include "model/World.h"
#include "platform/QuitGuard.h"

namespace kirvo {

enum class GivingUp { kChooseModel, kRuleTrace, kEndProgram };

// True when the model may go: none of `parts` is unsaved, or the user had them saved (and
// every save succeeded) or chose to go on without them. False: the user chose to go back, or
// a save failed (its box said why; what was saved before it stays saved). Either way the
// screen, the text window, the cursor and the colours are as they were.
bool MayGiveUpModel(World& world, GivingUp why, UnsavedParts parts);
inline bool MayGiveUpModel(World& world, GivingUp why) {
  return MayGiveUpModel(world, why, UnsavedPartsOf(world));
}

// For as long as it lives, an interrupt that would end the program asks MayGiveUpModel
// first. The world must outlive it.
class AskBeforeEnding final : public QuitGuard {
 public:
  explicit AskBeforeEnding(World& world);
  ~AskBeforeEnding() override;
  AskBeforeEnding(const AskBeforeEnding&) = delete;
  AskBeforeEnding& operator=(const AskBeforeEnding&) = delete;

  bool NothingToLose() override { return !UnsavedPartsOf(world_).Any(); }
  // The screen it came in is left as it was, its last key and help topic too.
  bool AskToQuit() override;

 private:
  World& world_;
};

}  // namespace kirvo
