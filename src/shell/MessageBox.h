#pragma once
// A notice in a single-line box over the screen, waiting for any key.
#include <string>
#include <vector>

#include "model/World.h"

namespace kirvo {

// The box's top-left corner is at column x, row y (moved in where it would leave the screen);
// the key read is kept in LastKey and the screen comes back afterwards.
void ShowMessage(World& world, int x, int y, const std::vector<std::string>& lines);

}  // namespace kirvo
