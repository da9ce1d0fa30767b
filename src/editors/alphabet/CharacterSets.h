#pragma once
// The characters a new letter can be chosen from, as code page 437 bytes: the letter-like
// characters grouped under the Latin letter they resemble, the numerals and mathematical signs,
// the other typographical signs, and the codes that may be typed as a number.
#include <cstdint>
#include <span>

namespace kirvo {

// The group under a letter key (A..Z, either case); the first is the one offered first. An
// empty span for any other key.
std::span<const uint8_t> LetterLikeGroup(uint8_t letterKey);

std::span<const uint8_t> NumeralCharacters();
std::span<const uint8_t> TypographicalCharacters();

// The codes the number picker takes; any other number, above 255 included, is refused.
bool AcceptedByNumber(int code);

// Whether one of the three pickers of characters offers the code.
bool OfferedByAPicker(uint8_t code);

}  // namespace kirvo
