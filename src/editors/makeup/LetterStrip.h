#pragma once
// Choosing the letter of an INSERT line: the alphabet's letters in a strip near the foot of
// the screen, the current one highlighted.
#include <cstdint>

#include "model/World.h"
#include "platform/ConsoleBackend.h"

namespace kirvo {

// Enter leaves the highlighted letter in letter, Esc leaves it as it was. The strip starts on
// the letter given, or on the alphabet's first letter when the alphabet lacks it. The
// editor's window is given back.
void ChooseLetter(World& world, uint8_t& letter);

// The position (0 .. count - 1) a key moves the highlight to.
int LetterStripStep(int current, int count, PcKey key);

}  // namespace kirvo
