#pragma once
// Saving the edited alphabet: under the model's own name, under a new one, or not at all.
#include "model/World.h"

namespace kirvo {

enum class AlphabetSave { kSaved, kNotAsked, kFailed };

// Asks inside the leave box under which name to save and writes NAME.ALF. kNotAsked: the user
// gave up the name. kFailed: the box has said why, the old file is intact and the working
// copies still hold the edits.
AlphabetSave SaveAlphabetDialogue(World& world);

}  // namespace kirvo
