#pragma once
// Saving the edited alphabet: under the model's own name, under a new one, or not at all.
#include "model/World.h"

namespace kirvo {

// Asks inside the leave box under which name to save and writes NAME.ALF; a failed write is
// shown in a box and leaves the old file. ModelName is the model's own name again on return.
void SaveAlphabetDialogue(World& world);

}  // namespace kirvo
