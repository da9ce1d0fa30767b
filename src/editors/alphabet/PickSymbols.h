#pragma once
// The pickers of the numerals with the mathematical signs and of the other typographical signs.
#include <cstdint>
#include <functional>

#include "model/World.h"

namespace kirvo {

// Each redraws the alphabet grid (drawGrid), shows its set in a box over it and returns the
// code chosen, 0 when cancelled.
uint8_t PickNumeral(World& world, const std::function<void()>& drawGrid);
uint8_t PickTypographical(World& world, const std::function<void()>& drawGrid);

}  // namespace kirvo
