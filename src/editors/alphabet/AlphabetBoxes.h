#pragma once
// The boxes of the alphabet editor that say why a key did nothing. Each waits for a key and
// puts the screen back.
#include <string_view>

#include "model/World.h"

namespace kirvo {

// "MAXIMUM OF 23 FEATURES PERMITTED." or "... 70 LETTERS ...", in the highlight colours.
void ShowFeatureLimit(World& world);
void ShowLetterLimit(World& world);
// The letter or feature in the Undelete buffer is in the alphabet already.
void ShowLetterInUse(World& world, uint8_t letter);
void ShowFeatureInUse(World& world, std::string_view name);

}  // namespace kirvo
