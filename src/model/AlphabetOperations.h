#pragma once
// The changes of the working alphabet (LetterString, FeatureNames, FeatureValues, featmax),
// made by the alphabet editor. Each bumps the alphabet's revision, so that whatever was
// prepared from the alphabet (the engine's letter masks) is rebuilt.
//
// Letters and features are counted from 1. A values string of a hand-made file may be shorter
// than the letter row: an operation that reaches past its end first fills it with "-" up to
// the letter it needs, and whatever a string holds beyond the letters moves with the letters
// before it. The operations take only places that exist; a call outside them changes nothing
// and returns false.
#include <array>
#include <cstdint>
#include <string_view>

#include "model/Model.h"

namespace kirvo {

// A letter's values, by feature position 1..23 ([0] unused).
using LetterValues = std::array<uint8_t, kAlphabetRows>;

// The value of a letter in a feature, '-' where the values string stops short.
uint8_t FeatureValue(const Alphabet& alphabet, int feature, int letter);
LetterValues ValuesOfLetter(const Alphabet& alphabet, int letter);

bool SetFeatureValue(Alphabet& alphabet, int feature, int letter, uint8_t value);

// The letter becomes letter number `at` (1..count + 1), with values[f] in feature f.
bool InsertLetter(Alphabet& alphabet, int at, uint8_t letter, const LetterValues& values);
bool DeleteLetter(Alphabet& alphabet, int letter);
// Letter `letter` and the one after it change places, in the letter row and every feature.
bool SwapLetterWithNext(Alphabet& alphabet, int letter);

// The feature becomes feature number `at` (1..featmax + 1); those from `at` on move down.
bool InsertFeature(Alphabet& alphabet, int at, std::string_view name, std::string_view values);
bool DeleteFeature(Alphabet& alphabet, int feature);
// Feature `feature` and the one below it change places, name and values.
bool SwapFeatureWithNext(Alphabet& alphabet, int feature);

// The feature number of a name (byte for byte), 0 when there is none.
int FindFeatureName(const Alphabet& alphabet, std::string_view name);

// The built-in alphabet in the working copies, as an edit: what the editor falls back to when
// the last letter or feature goes.
void UseDefaultAlphabet(Alphabet& alphabet, std::string_view modelName);

}  // namespace kirvo
