#pragma once
// The feature names of an alphabet by row, as the rules' feature codes refer to them.
#include <array>

#include "platform/BoundedString.h"

namespace kirvo {

// Rows 1..count (count = clamp(featmax, 0, 23)); [0] unused.
struct FeatureNameList {
  int count = 0;
  std::array<BoundedString<8>, 24> names;
};

}  // namespace kirvo
