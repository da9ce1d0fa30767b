#pragma once
// The character of a new letter: which kind of character, then that kind's picker.
#include <cstdint>
#include <functional>

#include "model/World.h"

namespace kirvo {

// Asks which kind of character to insert and offers that kind's picker. drawGrid redraws the
// whole alphabet grid (the picker boxes stand over it). Returns the code chosen, 0 for none.
// A letter of the alphabet (in world.alphabet.LetterString) is never chosen.
uint8_t ChooseCharacter(World& world, const std::function<void()>& drawGrid);

}  // namespace kirvo
