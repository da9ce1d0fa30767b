#pragma once
// Location resolution, shared by the condition tests and the changers. The position found
// may lie anywhere, inside the word or not; whoever uses it checks it against 1..length.
#include <bit>

#include "engine/EngineMessages.h"
#include "engine/PreparedRules.h"
#include "engine/Segment.h"

namespace kirvo {

// Returned for a location that names no segment at all (an unknown location type, a search
// whose sign is faulty): it is outside every word.
inline constexpr int kNowhere = 0;

// The positions of the word whose value in the plane is the one given (-1: a code that names
// no feature, which reads as minus everywhere).
inline uint32_t PositionsWith(const SegmentWord& word, int plane, bool plus) {
  const uint32_t values = plane >= 0 ? word.planes[plane] : 0u;
  return (plus ? values : ~values) & word.InsideMask();
}

// focus: 1..30.
inline int findloc(const PreparedLocation& location, const SegmentWord& word, int focus,
                   SearchDirection direction, EngineMessages& messages) {
  switch (location.type) {
    case code::kWordPosition:
      return location.value >= 1 ? location.value : word.length + 1 + location.value;
    case code::kRelative:
      return focus + location.value;
    case code::kSearch: {
      if (location.faultySign) {
        messages.SearchSign(location.signCode);
        return kNowhere;
      }
      // The focus segment itself is never found, and a position past the end of the word
      // has no values.
      const uint32_t having = PositionsWith(word, location.searchPlane, location.searchPlus);
      if (direction == SearchDirection::kLeftward) {
        const uint32_t left = having & (SegmentWord::Bit(focus) - 1u);
        return left == 0 ? 0 : 31 - std::countl_zero(left);
      }
      const uint32_t right = having & ~((SegmentWord::Bit(focus) << 1) - 1u);
      return right == 0 ? word.length + 1 : std::countr_zero(right);
    }
    default:
      return kNowhere;
  }
}

}  // namespace kirvo
