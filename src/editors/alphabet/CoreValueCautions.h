#pragma once
// The cautions shown on leaving the alphabet editor about letters whose Core Values would
// not let a run's output show them as themselves. They only inform: leaving goes on.
#include <functional>

#include "model/World.h"

namespace kirvo {

// A caution for every letter without a Core Value, in the order of the letter row, then one
// for the first duplication; each waits for a key, and drawGrid then puts the grid back.
void ShowCoreValueCautions(World& world, const std::function<void()>& drawGrid);

}  // namespace kirvo
