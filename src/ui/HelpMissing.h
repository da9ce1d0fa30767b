#pragma once
// The boxes that say the help file is missing, each where its screen has room for it.
#include "model/World.h"

namespace kirvo {

// At start-up, from the cursor: the box that tells the user where the program expects its
// files. Waits for a key.
void WarnHelpFileMissingAtStart(World& world);

// At a prompt that offers F1 (the Interactive run's word entry): drawn whole where it fits,
// from the cursor's column on the line below it; after the key the prompt is as it was, the
// cursor in its place, so typing goes on.
void ShowHelpMissingAtPrompt(World& world);

// Over a full-screen editor: the same box in the middle of the screen.
void ShowHelpMissingCentred(World& world);

}  // namespace kirvo
