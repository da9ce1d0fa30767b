#pragma once
// "Press any key": one key, and its scan code too when it is an extended key, so that nothing
// of it is left for the next prompt.
#include "model/World.h"

namespace kirvo {

// Stores the key's character (0 for an extended key) in Session.LastKey and returns the key.
PcKey WaitForAnyKey(World& world);

}  // namespace kirvo
