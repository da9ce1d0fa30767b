#pragma once
#include <string_view>

#include "model/Model.h"

namespace kirvo {

// Fills the table with the built-in alphabet of 18 features and 65 letters; row 0's name
// becomes modelName. Rows 19..23 get an empty name and 70 minus signs.
void DefaultAlphabet(Alphabet& alphabet, std::string_view modelName);

// Copies the table into the working copies (FeatureNames, FeatureValues, LetterString) and
// bumps the alphabet's revision.
void FillWorkingCopies(Alphabet& alphabet);

}  // namespace kirvo
