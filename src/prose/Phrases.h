#pragma once
// The phrase pieces every line kind's paraphrase is put together from: where a segment is
// (in the word, next to the focus, or found by a search) and which feature value is meant.
// Each piece ends in a space where the next piece follows it in a sentence.
#include <cstdint>
#include <string>

#include "model/Model.h"

namespace kirvo::prose {

// "the word's second-from-last segment "; past the sixth segment from either end there is no
// ordinal ("the word's segment ").
std::string WordPositionPhrase(uint8_t value);
// "the segment immediately preceding the focus segment "; past the ninth segment on either
// side there is no piece ("the focus segment ").
std::string RelativePhrase(uint8_t value);

enum class SearchEnd { kFrom, kTo };
// "the first "non-voice" segment following the focus segment ", for a search cell of the
// line tables (a feature code, plus 200 for a minus value).
std::string SearchPhrase(uint8_t value, SearchEnd end, const Alphabet& alphabet);

// The word-position or the relative phrase by the location type; empty for any other type
// (a search is read only where a Count-type line allows it).
std::string LocationPhrase(uint8_t locType, uint8_t value);

// The feature's name in double quotes ("voice"), or a plain "(unknown feature code N)" for a
// code the alphabet has no name for.
std::string QuotedName(uint8_t featureCode, const Alphabet& alphabet);
// As QuotedName, with "non-" inside the quotes for a minus sign ("non-voice").
std::string QuotedFeature(uint8_t sign, uint8_t featureCode, const Alphabet& alphabet);

}  // namespace kirvo::prose
