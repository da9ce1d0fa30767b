#pragma once
// The picker of letter-like characters: a letter key first, then the characters that resemble
// that letter.
#include <cstdint>
#include <functional>

#include "model/World.h"

namespace kirvo {

// Redraws the alphabet grid (drawGrid) before each of its two boxes. Returns the code chosen,
// 0 when cancelled.
uint8_t PickLetterLike(World& world, const std::function<void()>& drawGrid);

}  // namespace kirvo
