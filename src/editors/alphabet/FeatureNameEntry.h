#pragma once
// Naming a new feature in the alphabet grid: the name field on the new feature's line and the
// refusals of names the rules could not use.
#include <functional>
#include <string>
#include <string_view>

#include "model/World.h"

namespace kirvo {

enum class FeatureNameRefusal {
  kNone,
  kTooShort,      // one character
  kNotPermitted,  // "count" or "delete": words of the rule lines
  kReserved,      // "all", "segment", "mark": the features every alphabet has
  kBadStart,      // "ins..." or "swa...": read as INSERT or SWAP in a rule line
  kInUse,         // a feature of the alphabet has the name
};

FeatureNameRefusal CheckFeatureName(const Alphabet& alphabet, std::string_view name);

// Reads names on screen line `line` (the row the new feature will take) until one passes the
// checks or the user gives up (an empty name). The grid is drawn anew with drawGrid after a
// refusal that waited for a key.
std::string ReadNewFeatureName(World& world, int line, const std::function<void()>& drawGrid);

}  // namespace kirvo
