#pragma once
// The Choose Model menu: the catalogue with a letter for each existing file; the user picks a
// model, names a new one or deletes one.
#include "model/World.h"

namespace kirvo {

// On return either Session.QuitProgram is true, or CurrentModel and ModelName name the model
// to load (for a new model CurrentModel is 1 and ModelName the name typed). The screen is
// cleared.
void ChooseModel(World& world);

}  // namespace kirvo
