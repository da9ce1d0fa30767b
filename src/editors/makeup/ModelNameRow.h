#pragma once
// A row of a box that names the model: the frame keeps its width whatever the name's length.
#include <string_view>

#include "model/World.h"

namespace kirvo {

// Writes `before`, ModelName (at most eight characters), `after`, a blank for every character
// the name is short of eight, `end` and a line end.
void WriteModelNameRow(World& world, std::string_view before, std::string_view after,
                       std::string_view end);

}  // namespace kirvo
