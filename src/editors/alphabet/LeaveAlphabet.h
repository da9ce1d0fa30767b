#pragma once
// STAND-IN until the leaving lands.
#include <functional>

#include "model/World.h"

namespace kirvo {
enum class LeaveChoice { kLeave, kContinue };
LeaveChoice LeaveAlphabetEditor(World& world, const std::function<void()>& drawGrid);
}  // namespace kirvo
