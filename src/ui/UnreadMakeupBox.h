#pragma once
// The box that tells, before the makeup is saved, that its file was not read whole: how many
// rules were read, that the file holds more, and what a save does with them.
#include "model/World.h"

namespace kirvo {

// Shows the box when the reading of NAME.MAK stopped with more of it unread (F1 gives its
// help topic); otherwise nothing.
void ShowUnreadMakeup(World& world);

}  // namespace kirvo
