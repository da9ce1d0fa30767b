#pragma once
// The input line of an Interactive run: the user types an etymon of at most MaxWordLength
// letters, and only letters of the alphabet are taken.
#include <string>

#include "model/World.h"

namespace kirvo {

// Clears the screen, shows the prompt with its room of 30 cells, reads the word and clears
// the screen again with the cursor hidden. Empty when the user pressed Esc, or Enter on
// nothing.
std::string PromptForWord(World& world);

// The typing itself, from the first cell of the room: letters are written and taken (a bell
// once the room is full), Backspace takes the last one back, other characters flash a
// refusal for half a second, F1 shows help topic 16. Trailing blanks are removed.
std::string ReadTypedWord(World& world);

}  // namespace kirvo
