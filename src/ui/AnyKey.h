#pragma once
// Reading keys for the screens. Every key a screen reads goes through here, so that
// Session.LastKey always holds the character of the last key read (0 for an extended key).
// An extended key is always read whole: nothing of it is left for the next prompt.
#include <cstdint>

#include "model/World.h"

namespace kirvo {

PcKey WaitForAnyKey(World& world);

}  // namespace kirvo
