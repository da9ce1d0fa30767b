#pragma once
// What a cell of a line stands for, by its place in its line kind (model/LineKindCells) and,
// for a location, by whether it is a search: the line builders act on
// a cell by its role, and only when its value is one the role can hold, so a stray code in
// a line read from a file is never stepped as something it is not.
#include "model/LineTables.h"

namespace kirvo {

enum class CellRole {
  kNone,  // past the line's body, or a cell its kind does not have
  kLabel,
  kKindWord,      // the glosstype cell
  kSign,          // of a Constant-type group or of the counted feature
  kFeature,       // a feature other than a search's
  kLocationType,  // 73 or 74, hidden behind the value that follows
  kLocationValue,
  kSearchSign,     // the 75 cell of a search location, shown as the search's sign
  kSearchFeature,  // the cell after a 75: feature code, + 200 for a minus search
  kRelation,
  kComparison,
  kCount,
  kLabelRef,
  kConjunction,
  kLetter,  // the letter of an INSERT line
};

CellRole RoleOf(const LineCells& line, int cell);

}  // namespace kirvo
