#pragma once
// The questions and notices of the rule-line editor.
#include <cstdint>

#include "model/LineTables.h"
#include "model/World.h"

namespace kirvo {

// Enter: true when the user answers Y.
bool AskIncorporate(World& world);
// Esc: true when the user answers Esc again.
bool AskForget(World& world);
// A code found where the sign of a search location belongs, as the tables were filled.
void ReportSignFault(World& world, uint8_t found);

}  // namespace kirvo
