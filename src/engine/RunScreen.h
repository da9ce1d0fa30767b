#pragma once
// Colours and text of the run screens (output options, the runs, the Rule Trace). They follow
// the toolkit every other screen uses, which lives in the shell, above the engine.
#include <string_view>

#include "model/World.h"

namespace kirvo {

void RunNormalColours(World& world);
// The text at the cursor in the highlight colours, then the normal colours again.
void WriteRunHighlighted(World& world, std::string_view text);
// An eye-catching word (">>>  ", "CAUTION:"), blinking, then the normal colours again.
void WriteRunBlinking(World& world, std::string_view text);

// Words come from files and keys and may hold any byte. The few bytes the console acts on
// (bell, back step, line ends) are shown as '?' so that a word can neither ring nor move the
// cursor out of its line.
void WriteWord(Console& console, std::string_view word);
void WriteWordChar(Console& console, uint8_t ch);

}  // namespace kirvo
