#include "editors/makeup/LocationTypes.h"

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

// A location that becomes word-position starts at the word's first segment: position 0 is
// the place after the word's end, which stepping never gives.
void ToWordPosition(uint8_t& type, uint8_t& value) {
  type = code::kWordPosition;
  value = code::LocationValue(1);
}

}  // namespace

void CycleLocationType(LineCells& line, int valueCell, bool ifLine, int featmax) {
  if (valueCell < 3 || valueCell > kLineCells) return;
  uint8_t& type = line[valueCell - 1];
  uint8_t& value = line[valueCell];
  switch (type) {
    case code::kWordPosition:
      type = code::kRelative;
      return;
    case code::kRelative:
      if (ifLine && line[cells::kGlosstype] == code::kCount) {
        type = code::kSearch;
        value = code::Feature(featmax >= 1 ? 1 : 0);
        return;
      }
      // An IF-line keeps the distance; a THEN-line starts over at the first segment.
      if (!ifLine) return ToWordPosition(type, value);
      type = code::kWordPosition;
      if (value == code::kLocationBase) value = code::LocationValue(1);
      return;
    case code::kSearch:
      ToWordPosition(type, value);
      return;
    default:
      return;
  }
}

}  // namespace kirvo
