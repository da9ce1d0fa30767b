#pragma once
// The picker of any other code, typed as a number beside a table of the codes it takes.
#include <cstdint>
#include <functional>

#include "model/World.h"

namespace kirvo {

// Redraws the alphabet grid (drawGrid), covers it with the code table and reads a number.
// Returns the code chosen, 0 when cancelled.
uint8_t PickByNumber(World& world, const std::function<void()>& drawGrid);

// The number field of the table's box, whose window must be the current one. A number that is
// not a code the table takes is refused by clearing the field; a letter already in the alphabet
// is refused with a notice. Returns the code, 0 when the user gives up (Esc, or Enter or
// Backspace on an empty field).
uint8_t ReadCharacterCode(World& world);

}  // namespace kirvo
