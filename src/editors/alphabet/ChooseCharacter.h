#pragma once
// STAND-IN until the pickers land.
#include <cstdint>
#include <functional>

#include "model/World.h"

namespace kirvo {
uint8_t ChooseCharacter(World& world, const std::function<void()>& drawGrid);
}
