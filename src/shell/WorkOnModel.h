#pragma once
// Everything the main loop does with the chosen model: load it, hand it to the Edit/Run menu,
// and drop it when the user goes back to choosing a model.
#include "model/World.h"

namespace kirvo {

// Loads the model (the arena is marked before its rules are built), runs the Edit/Run menu
// with its flags fresh for this model, and releases the arena back to the mark at the end.
void WorkOnModel(World& world);

}  // namespace kirvo
