#pragma once
// Asking for the name of a new model, for the Choose Model menu and for saving a model's file
// under another name: a name under which a model file exists already is refused.
#include <string>

#include "model/World.h"

namespace kirvo {

// Clears the screen and reads the name: the name (upper case), or empty when the user gave up
// or the name belongs to an existing model (said in a box, after which the program goes back
// to the Choose Model menu).
std::string NewModelName(World& world);

}  // namespace kirvo
