#pragma once
// Everything the main loop does with the chosen model: load it, hand it to the Edit/Run menu,
// and drop it when the user goes back to choosing a model.
#include "model/World.h"

namespace kirvo {

// Until the loaders and the Edit/Run menu are in, this only says which model would be loaded.
// It keeps the lifecycle: the arena is marked before anything of the model would be built
// and released back to the mark at the end.
void WorkOnModel(World& world);

}  // namespace kirvo
