#pragma once
#include <string_view>

#include "model/World.h"

namespace kirvo {

// True when a regular file of this name, in any case, is in the working directory.
bool FileExists(const World& world, std::string_view name);

}  // namespace kirvo
