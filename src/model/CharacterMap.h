#pragma once
// NAME.MAP: the characters a model's letters stand for, so that a linguist can keep words in
// IPA while the program works on code page 437 letters. A UTF-8 text file, one letter a line:
// the alphabet's letter (its code page 437 character, or its code as a number) and the
// character it stands for (one Unicode character, or a base letter with combining marks).
// "#" starts a remark (the letter "#" is named by its code, 35); blank lines are allowed. A
// line ends at a carriage return, a line feed or both, and a Ctrl-Z ends the text.
//
//     # Latin-to-Spanish in IPA
//     S    ʃ
//     136  ɛ      (the letter of code 136, ê, stands for open e)
//
// A letter the map does not name stands for its own character (a for "a", 130 for "é"), so a
// line that gives that character to another letter would make the two one: it is reported
// as a line onto a character taken twice is. A line that cannot be used is reported by number
// and left out; the sound lines still make the map.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LetterGlyphs.h"
#include "platform/Utf8Text.h"

namespace kirvo {

struct MapProblem {
  int line = 0;      // from 1
  std::string text;  // what is wrong, in UTF-8: it quotes the line as written
};

class CharacterMap {
 public:
  bool Empty() const { return count_ == 0; }
  // The UTF-8 character a letter stands for; empty when it is not mapped.
  std::string_view CharacterOf(uint8_t letter) const { return glyphs_.utf8[letter]; }
  // The letter a UTF-8 character (as the map gives it, composed the same way) stands for.
  std::optional<uint8_t> LetterOf(std::string_view character) const;
  // The longest mapped character (in bytes) at the start of the text, and its letter.
  std::optional<std::pair<uint8_t, std::size_t>> LetterAt(std::string_view utf8) const;

  void Set(uint8_t letter, std::string_view character);
  // What the screen draws for the letters, for the console.
  const LetterGlyphs& Glyphs() const { return glyphs_; }

  // A word of a UTF-8 list in the alphabet's letters: mapped characters first, the rest as
  // code page 437 has them (see Utf8WordToCp437).
  Cp437Word WordToLetters(std::string_view utf8) const;
  // A UTF-8 line of a file for the screen: mapped characters as their letters, the rest as
  // code page 437 has them (all of it, for an empty map), "?" where it has none.
  std::string LineToLetters(std::string_view utf8) const;
  // Letters in UTF-8 for a file: the mapped characters, the others as themselves.
  std::string LettersToUtf8(std::string_view cp437) const;

 private:
  LetterGlyphs glyphs_;
  std::map<std::string, uint8_t, std::less<>> letters_;
  std::size_t longest_ = 0;
  int count_ = 0;
};

struct CharacterMapRead {
  CharacterMap map;
  std::vector<MapProblem> problems;
};

// Reads the text of NAME.MAP against the alphabet's letters.
CharacterMapRead ReadCharacterMap(std::string_view text, std::string_view letters);

// Whether a terminal shows the character in one column: one code point that is neither wide
// nor a combining mark nor a control, or such a base with combining marks after it.
bool ShownInOneColumn(std::string_view utf8);

}  // namespace kirvo
