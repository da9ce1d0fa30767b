#include "model/CharacterMap.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "platform/Cp437.h"
#include "platform/Utf8Text.h"

namespace kirvo {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The carriage return goes too, so lines ended by CR LF read like those ended by LF.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// East Asian wide and fullwidth characters, which take two columns of a terminal.
bool IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
         (cp >= 0x3041 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) ||
         (cp >= 0x1F300 && cp <= 0x1F64F) || (cp >= 0x1F900 && cp <= 0x1F9FF) ||
         (cp >= 0x20000 && cp <= 0x3FFFD);
}

// The letter as the map names it: its character, or its code as a number.
std::optional<uint8_t> LetterNamed(std::string_view field) {
  // Up to three digits are a code, never a character: "5" names letter 5, and the digit five
  // itself has to be written as 53. An empty field or 0 gives no letter.
  if (field.find_first_not_of("0123456789") == std::string_view::npos && field.size() <= 3) {
    const int code = std::atoi(std::string(field).c_str());
    if (code >= 1 && code <= 255) return static_cast<uint8_t>(code);
    return std::nullopt;
  }
  std::size_t i = 0;
  const char32_t cp = NextCodePoint(field, i);
  // More than one code point in the field names no letter.
  if (i != field.size()) return std::nullopt;
  return UnicodeToCp437(cp);
}

// A line of the map that gives a letter its character.
struct SoundLine {
  int number;
  uint8_t letter;
  std::string_view character;
  bool kept = true;
};

// The letter a character stands for when no line of the map names that letter: the one code
// page 437 spells it with, as a list without a map reads it.
std::optional<uint8_t> OwnLetterOf(std::string_view character) {
  const Cp437Word word = Utf8WordToCp437(character);
  if (!word.Complete() || word.text.size() != 1) return std::nullopt;
  return static_cast<uint8_t>(word.text[0]);
}

// The next line of the text, taken from it. A line ends at a carriage return, a line feed or
// the two together, as every file the program reads line by line.
std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
  return line;
}

}  // namespace

bool ShownInOneColumn(std::string_view utf8) {
  std::size_t i = 0;
  if (utf8.empty()) return false;
  const char32_t base = NextCodePoint(utf8, i);
  // The base has to be a visible character of its own: a control character, a wide character or a
  // mark with nothing under it is refused. Marks after it take no column, so any number may
  // follow.
  if (base == kReplacementCharacter || base < 0x20 || (base >= 0x7F && base < 0xA0) ||
      IsWide(base) || IsCombiningMark(base))
    return false;
  while (i < utf8.size())
    if (!IsCombiningMark(NextCodePoint(utf8, i))) return false;
  return true;
}

// Expects a letter and a character that are both still unmapped, as ReadCharacterMap makes sure:
// the table from characters to letters is only added to here. The longest length is kept in bytes,
// for LetterAt.
void CharacterMap::Set(uint8_t letter, std::string_view character) {
  if (glyphs_.utf8[letter].empty()) ++count_;
  glyphs_.utf8[letter] = character;
  letters_[std::string(character)] = letter;
  longest_ = std::max(longest_, character.size());
}

std::optional<uint8_t> CharacterMap::LetterOf(std::string_view character) const {
  auto it = letters_.find(character);
  if (it == letters_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::pair<uint8_t, std::size_t>> CharacterMap::LetterAt(std::string_view utf8) const {
  // A character with marks is longer than its base alone: the longest match wins, and it
  // must end where a character ends (not in front of a further mark).
  for (std::size_t n = std::min(longest_, utf8.size()); n > 0; --n) {
    auto it = letters_.find(utf8.substr(0, n));
    if (it == letters_.end()) continue;
    std::size_t next = n;
    // With only "a" in the map, an "a" followed by a combining accent is no match, since otherwise
    // the accent would be left behind without its base.
    if (next < utf8.size() && IsCombiningMark(NextCodePoint(utf8, next))) continue;
    return std::make_pair(it->second, n);
  }
  return std::nullopt;
}

Cp437Word CharacterMap::WordToLetters(std::string_view utf8) const {
  Cp437Word word;
  std::size_t done = 0;
  while (done < utf8.size()) {
    const std::string_view rest = utf8.substr(done);
    if (auto mapped = LetterAt(rest)) {
      word.text += static_cast<char>(mapped->first);
      done += mapped->second;
      continue;
    }
    // One character of the word, its marks with it, as code page 437 spells it.
    std::size_t end = 0;
    NextCodePoint(rest, end);
    for (std::size_t next = end; next < rest.size(); end = next)
      if (!IsCombiningMark(NextCodePoint(rest, next))) break;
    const Cp437Word part = Utf8WordToCp437(rest.substr(0, end));
    word.text += part.text;
    if (!part.Complete()) {
      word.unmapped = part.unmapped;
      word.unmappedAt = done + part.unmappedAt;
      return word;
    }
    done += end;
  }
  return word;
}

std::string CharacterMap::LineToLetters(std::string_view utf8) const {
  std::string out;
  while (!utf8.empty()) {
    const Cp437Word word = WordToLetters(utf8);
    out += word.text;
    if (word.Complete()) break;
    out += '?';
    utf8.remove_prefix(word.unmappedAt + word.unmapped.size());
  }
  return out;
}

std::string CharacterMap::LettersToUtf8(std::string_view cp437) const {
  std::string out;
  for (char c : cp437) {
    const std::string& mapped = glyphs_.utf8[static_cast<uint8_t>(c)];
    // An empty entry means the letter is not mapped and is shown as its code page 437 character.
    if (mapped.empty()) {
      AppendCp437AsUtf8(out, static_cast<uint8_t>(c));
    } else {
      out += mapped;
    }
  }
  return out;
}

CharacterMapRead ReadCharacterMap(std::string_view text, std::string_view letters) {
  CharacterMapRead read;
  // A Ctrl-Z ends the text, as it ends every text file the program reads.
  text = text.substr(0, text.find('\x1A'));
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  int number = 0;
  auto problem = [&](std::string what) { read.problems.push_back({number, std::move(what)}); };
  auto isLetter = [&](uint8_t c) {
    return letters.find(static_cast<char>(c)) != std::string_view::npos;
  };
  std::vector<SoundLine> sound;
  CharacterMap firstLines;  // the lines taken so far, for the lines mapped twice
  while (!text.empty()) {
    ++number;
    // A remark runs to the end of the line; the letter "#" is named by its code, 35.
    std::string_view line = TakeLine(text);
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    if (!ScanUtf8(line).Valid()) {
      problem("is not UTF-8 text");
      continue;
    }
    const std::size_t gap = line.find_first_of(" \t");
    if (gap == std::string_view::npos) {
      problem("needs a letter and the character it stands for");
      continue;
    }
    const std::string_view letterField = line.substr(0, gap);
    const std::string_view character = Trimmed(line.substr(gap));
    if (character.find_first_of(" \t") != std::string_view::npos) {
      problem("gives more than one character for the letter");
      continue;
    }
    const std::optional<uint8_t> letter = LetterNamed(letterField);
    if (!letter || !isLetter(*letter)) {
      problem("names \"" + std::string(letterField) + "\", which is no letter of the alphabet");
      continue;
    }
    if (!ShownInOneColumn(character)) {
      problem("maps to \"" + std::string(character) +
              "\", which is not one character a terminal shows in one column");
      continue;
    }
    if (!firstLines.CharacterOf(*letter).empty()) {
      problem("maps \"" + std::string(letterField) + "\" a second time");
      continue;
    }
    if (auto other = firstLines.LetterOf(character)) {
      problem("maps \"" + std::string(character) + "\" to a second letter");
      continue;
    }
    firstLines.Set(*letter, character);
    sound.push_back({number, *letter, character});
  }

  // A letter no line names stands for its own character, so a line that gives that character
  // to another letter makes the two read as one. Such a line is left out, and the letter it
  // named then stands for its own character in turn, which may take that from a further line.
  std::array<bool, 256> named{};
  for (const SoundLine& s : sound) named[s.letter] = true;
  for (bool changed = true; changed;) {
    changed = false;
    for (SoundLine& s : sound) {
      const std::optional<uint8_t> own = s.kept ? OwnLetterOf(s.character) : std::nullopt;
      if (!own || *own == s.letter || !isLetter(*own) || named[*own]) continue;
      read.problems.push_back(
          {s.number, "maps to \"" + std::string(s.character) + "\", which the letter \"" +
                         Cp437ToUtf8(std::string(1, static_cast<char>(*own))) + "\" stands for"});
      s.kept = false;
      named[s.letter] = false;
      changed = true;
    }
  }
  std::stable_sort(read.problems.begin(), read.problems.end(),
                   [](const MapProblem& a, const MapProblem& b) { return a.line < b.line; });
  for (const SoundLine& s : sound)
    if (s.kept) read.map.Set(s.letter, s.character);
  return read;
}

}  // namespace kirvo
