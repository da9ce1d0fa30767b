#pragma once
// The output options of an Interactive run: whether orthographic and persistent steps are
// shown.
#include "model/World.h"

namespace kirvo {

// Shows the options screen; true when the user left it with Esc (the options are then as
// they were, and no run starts).
bool SetOutputOptions(World& world);

}  // namespace kirvo
