#pragma once
// Alt+S in the order editor: the question over the screen, and on Y the order file written
// (a failure shown in its box, the old file kept). The screen comes back as it was.
#include "model/World.h"

namespace kirvo {

// True when the file was written.
bool SaveOrderDialogue(World& world);

}  // namespace kirvo
