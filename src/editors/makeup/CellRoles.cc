/*
 * Translates what the line's kind puts at a cell into the role the line builders act on, looking
 * at the stored value only for empty cells and for locations. Nothing is changed, and whatever has
 * no role comes back as kNone.
 */
#include "editors/makeup/CellRoles.h"

#include "model/TokenCodes.h"

namespace kirvo {

CellRole RoleOf(const LineCells& line, int cell) {
  // The range is tested first, so the cell is read only when it lies within the line.
  if (cell < 1 || cell > kLineCells || line[cell] == 0) return CellRole::kNone;
  switch (WhatCellHolds(line[cells::kGlosstype], cell)) {
    case CellHolds::kNothing:
      return CellRole::kNone;
    case CellHolds::kLabel:
      return CellRole::kLabel;
    case CellHolds::kGlosstype:
      return CellRole::kKindWord;
    case CellHolds::kSign:
      return CellRole::kSign;
    case CellHolds::kFeature:
      return CellRole::kFeature;
    // A search location shows its 75 as the sign and its value cell as the feature.
    case CellHolds::kLocationType:
      return line[cell] == code::kSearch ? CellRole::kSearchSign : CellRole::kLocationType;
    case CellHolds::kLocationValue:
      // The value cell alone cannot tell a search from a position; the type cell just before it
      // decides.
      return line[cell - 1] == code::kSearch ? CellRole::kSearchFeature : CellRole::kLocationValue;
    case CellHolds::kRelation:
      return CellRole::kRelation;
    case CellHolds::kComparison:
      return CellRole::kComparison;
    case CellHolds::kCount:
      return CellRole::kCount;
    case CellHolds::kLabelRef:
      return CellRole::kLabelRef;
    case CellHolds::kConjunction:
      return CellRole::kConjunction;
    case CellHolds::kLetter:
      return CellRole::kLetter;
  }
  return CellRole::kNone;
}

}  // namespace kirvo
