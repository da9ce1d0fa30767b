#pragma once
// What Enter or Esc in the alphabet grid leads to: the Core Value cautions, then the choice
// between saving, leaving without saving and editing on.
#include <functional>

#include "model/World.h"

namespace kirvo {

enum class LeaveChoice { kLeave, kContinue };

// drawGrid redraws the whole grid. kLeave: the caller reads the alphabet back (LoadAlphabet);
// ModelName is the model's own name, and after a save the catalogue was rescanned, so the
// current model is still the one edited. kContinue: the grid was redrawn, editing goes on
// (after any other key, or a save that failed: the edits are kept for the next try).
LeaveChoice LeaveAlphabetEditor(World& world, const std::function<void()>& drawGrid);

}  // namespace kirvo
