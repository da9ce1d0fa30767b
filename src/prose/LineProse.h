#pragma once
// The English reading of one line of a rule, put together from the phrase pieces: a heading
// with the line's label, the opener ("  If " or "  ...then ") and the body of its line kind.
// A code the pieces have no words for gives an empty piece where the reading can do without
// it (a location type, a comparison, a conjunction, a line kind the part cannot hold), and a
// plain "(unknown ...)" where a word must stand (a feature name, a line letter, a count).
#include <string>
#include <vector>

#include "model/LineTables.h"
#include "model/Model.h"

namespace kirvo {

// The reading as lines of text in code page 437: every line but the last is ended, and the
// last is where the writing stops (empty when the reading ends with a line end). The text
// holds whatever bytes the line holds (an INSERT letter of any value, feature names), to be
// written as glyphs.
std::vector<std::string> LineProse(const LineCells& line, bool ifPart, const Alphabet& alphabet);

// The lines cut into rows of at most width columns, as a console window of that width wraps
// them: a line of exactly the width takes one row, an empty line one empty row.
std::vector<std::string> WrapIntoRows(const std::vector<std::string>& lines, int width);

}  // namespace kirvo
