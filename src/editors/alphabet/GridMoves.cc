/*
 * Works out where a key takes the highlight, from the size of the grid and the present cell alone.
 * It changes nothing: the caller applies the move, and an empty result leaves the key free for the
 * editor's other uses. Row 1 holds the letters and column 1 the feature names, so feature and
 * letter numbers are one less than their row and column.
 */
#include "editors/alphabet/GridMoves.h"

#include "platform/Console.h"

namespace kirvo {

namespace {

constexpr int kTabStep = 5;

GridMove Row(GridCell at, int row) {
  return {{row, at.column}, false};
}

GridMove Column(GridCell at, int column) {
  return {{at.row, column}, true};
}

}  // namespace

std::optional<GridMove> HighlightMove(int featmax, int letters, GridCell at, PcKey key) {
  // The extra one is the heading: 23 features end on row 24.
  const int lastRow = featmax + 1;
  const int lastColumn = letters + 1;
  const bool nameColumn = at.column == 1;
  const bool letterRow = at.row == 1;
  // The name column has no row 1 and the letter row no column 1: there the wrap-arounds and
  // the jumps to the top or the start stop one short.
  const int firstRow = nameColumn ? 2 : 1;
  const int firstColumn = letterRow ? 2 : 1;
  if (key.ch == key::kTab) {
    if (at.column + kTabStep <= letters) return Column(at, at.column + kTabStep);
    return std::nullopt;
  }
  if (key.ch != 0) return std::nullopt;
  switch (key.scan) {
    case scan::kUp:
      return Row(at, at.row == firstRow ? lastRow : at.row - 1);
    case scan::kDown:
      return Row(at, at.row == lastRow ? firstRow : at.row + 1);
    case scan::kLeft:
      return Column(at, at.column == firstColumn ? lastColumn : at.column - 1);
    case scan::kRight:
      return Column(at, at.column == lastColumn ? firstColumn : at.column + 1);
    case scan::kHome:
      if (at.column > 1) return Column(at, firstColumn);
      return std::nullopt;
    case scan::kEnd:
      if (letters > 0) return Column(at, lastColumn);
      return std::nullopt;
    case scan::kPgUp:
      return Row(at, firstRow);
    case scan::kPgDn:
      return Row(at, lastRow);
    case scan::kShiftTab:
      // The least column is 7, from which five back is column 2, the first letter; Shift+Tab
      // therefore never lands on the names.
      if (at.column >= kTabStep + 2) return Column(at, at.column - kTabStep);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace kirvo
