#pragma once
// The alphabet editor: the current model's alphabet as a grid of letters and features, every
// value, letter and feature changed with the keys, and on leaving the alphabet saved or its
// changes thrown away. Either way the working alphabet is then read back from the model's own
// file (or is the default alphabet again), and the rules in memory are carried over to it by
// feature name. The caller redraws its screen.
#include <cstdint>
#include <functional>

#include "model/World.h"

namespace kirvo {

// Asks the user for a new letter (0: none); drawGrid redraws the grid under its boxes.
using CharacterChooser = std::function<uint8_t(World&, const std::function<void()>& drawGrid)>;

void EditAlphabet(World& world);
void EditAlphabet(World& world, const CharacterChooser& chooseCharacter);

}  // namespace kirvo
