#pragma once
// The text cursor is hidden except while the user types text (name fields, word entry).
#include "model/World.h"

namespace kirvo {

void SetCursor(World& world, bool visible);

}  // namespace kirvo
