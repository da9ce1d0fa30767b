#pragma once
// Tab on a location's value: the location changes its type. IF-lines go word-position ->
// relative -> (in Count-type lines) search -> word-position; THEN-lines, which hold no
// searches, between word-position and relative.
#include "model/LineTables.h"

namespace kirvo {

// valueCell is the cell after the location type; featmax gives the feature a new search
// looks for (feature 1, or mark in an alphabet without features).
void CycleLocationType(LineCells& line, int valueCell, bool ifLine, int featmax);

}  // namespace kirvo
