#pragma once
// What the display draws for each letter cell when a model maps its letters to other
// characters: the UTF-8 text of the character, one terminal column wide; an empty entry
// leaves the letter's own code page 437 glyph.
#include <array>
#include <string>

namespace kirvo {

struct LetterGlyphs {
  std::array<std::string, 256> utf8;
};

}  // namespace kirvo
