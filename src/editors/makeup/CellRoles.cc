/*
 * Classifies a cell by elimination: empty or out of range, then the two fixed cells at the start,
 * then a location, and last the place that the line kind in cell 2 gives it. RoleOf stops at the
 * first match, so BodyRole sees only cells from 3 on that are no part of a location.
 */
#include "editors/makeup/CellRoles.h"

#include "editors/makeup/RuleLineState.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

CellRole LocationRole(const LineCells& line, int cell) {
  if (IsLocationTypeCell(line, cell))
    return line[cell] == code::kSearch ? CellRole::kSearchSign : CellRole::kLocationType;
  if (cell > 1 && IsLocationTypeCell(line, cell - 1))
    return line[cell - 1] == code::kSearch ? CellRole::kSearchFeature : CellRole::kLocationValue;
  return CellRole::kNone;
}

CellRole BodyRole(const LineCells& line, int cell) {
  switch (line[2]) {
    case code::kConstant:
      // Groups repeat every four cells from cell 3: cell 7 leaves remainder 0, a sign, and cell 8
      // leaves 1, a feature. Remainders 2 and 3 are the location's cells, which RoleOf has tried
      // already.
      if ((cell - 3) % 4 == 0) return CellRole::kSign;
      if ((cell - 3) % 4 == 1) return CellRole::kFeature;
      return CellRole::kNone;
    case code::kAlpha:
      if (cell == 3 || cell == 7) return CellRole::kFeature;
      return cell == 6 ? CellRole::kRelation : CellRole::kNone;
    case code::kCount:
      if (cell == 3) return CellRole::kSign;
      if (cell == 4) return CellRole::kFeature;
      if (cell == 9) return CellRole::kComparison;
      return cell == 10 ? CellRole::kCount : CellRole::kNone;
    case code::kBranching:
      if (cell == 3 || cell == 5) return CellRole::kLabelRef;
      return cell == 4 ? CellRole::kConjunction : CellRole::kNone;
    case code::kInsert:
      return cell == 3 ? CellRole::kLetter : CellRole::kNone;
    default:
      return CellRole::kNone;
  }
}

}  // namespace

CellRole RoleOf(const LineCells& line, int cell) {
  // The range test comes first because it guards the read of line[cell].
  if (cell < 1 || cell > kLineCells || line[cell] == 0) return CellRole::kNone;
  if (cell == 1) return CellRole::kLabel;
  if (cell == 2) return CellRole::kKindWord;
  if (const CellRole role = LocationRole(line, cell); role != CellRole::kNone) return role;
  return BodyRole(line, cell);
}

}  // namespace kirvo
