#pragma once
// Loading NAME.MAP, the characters a model's letters stand for, beside its alphabet.
#include <string>
#include <string_view>

#include "model/ModelNotices.h"
#include "model/World.h"

namespace kirvo {

std::string MapFileName(std::string_view model);

// Reads the current model's NAME.MAP into the alphabet's map (or empties the map when the
// model has none), reports each line that could not be used, and has the console draw the
// letters of words as their mapped characters.
void LoadCharacterMap(World& world, ModelNotices& notices);

}  // namespace kirvo
