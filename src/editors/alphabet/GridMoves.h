#pragma once
// Where the keys that only move the highlight take it. The moves to the last row or column
// wrap around; the five-column steps of Tab and Shift+Tab do not, and stop short instead.
#include <optional>

#include "editors/alphabet/AlphabetEditorState.h"
#include "platform/ConsoleBackend.h"

namespace kirvo {

struct GridMove {
  GridCell to;
  bool horizontal;  // the column changes (else the row)
};

// The move of the key from the cell, in a grid of featmax features and `letters` letters;
// none for a key that moves nothing from there.
std::optional<GridMove> HighlightMove(int featmax, int letters, GridCell at, PcKey key);

}  // namespace kirvo
