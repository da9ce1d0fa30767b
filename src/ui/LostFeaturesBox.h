#pragma once
// The box that names the rules whose features the saved alphabet no longer has, shown
// instead of a run while MARK stands in their place.
#include "model/World.h"

namespace kirvo {

// Waits for a key.
void ShowLostFeatures(World& world);

}  // namespace kirvo
