#pragma once
// The word lists NAME.PAR and NAME.SNG. A word is a run of bytes other than blank, carriage
// return and line feed (a tab belongs to the word); a Ctrl-Z ends the list. In a pairs file
// the words are taken two by two, etymon and expected reflex; line breaks mean nothing.
//
// The list is read as a stream, so that nothing grows with the file: of a word only its first
// bytes are kept, with its true length and whether every byte is a letter of the alphabet.
// A word of ten megabytes costs no more memory than one of ten letters.
//
// A list written in UTF-8 (see platform/Utf8Text.h for which lists are) is read as such: each
// word is turned into the code page 437 letters it spells, base letters with combining marks
// composed; a character code page 437 lacks sets the word aside, and so do bytes that are not
// UTF-8 (a line pasted from a code page 437 file, say), the caution naming the line. Such a
// word is judged by the bytes kept of it (kKeptUtf8Bytes), as the parallel runs' blocks keep
// them.
#include <array>
#include <cstdint>

#include "engine/Segment.h"
#include "model/TextSource.h"
#include "model/World.h"
#include "platform/BoundedString.h"

namespace kirvo {

// As much of a word as a run ever shows or derives.
inline constexpr std::size_t kKeptWordLength = 255;
// As much of a word of a UTF-8 list as is turned into letters: the longest spelling of the
// longest word a run accepts, and one letter more. The rest is only counted.
inline constexpr std::size_t kKeptUtf8Bytes = (MaxWordLength + 1) * 8;

struct ListWord {
  BoundedString<kKeptWordLength> text;  // its first letters
  uint64_t length = 0;                  // all of it
  bool foreign = false;                 // a byte that is no letter of the alphabet
  // Of a UTF-8 list: the word as written (its first bytes, whole characters), whether they
  // hold bytes that are not UTF-8, and where in them the character is that stopped the
  // letters (none when unmappedSize is 0).
  BoundedString<kKeptUtf8Bytes> written;
  bool notUtf8 = false;
  uint16_t unmappedAt = 0;
  uint16_t unmappedSize = 0;

  bool TooLong() const { return length > MaxWordLength; }
  bool Unmapped() const { return unmappedSize != 0; }
  std::string_view UnmappedCharacter() const {
    return written.view().substr(unmappedAt, unmappedSize);
  }
  // What a code page 437 list sets; the rest is never set there (and read only of UTF-8 lists).
  void ClearLetters() {
    text.Clear();
    length = 0;
    foreign = false;
  }
  void Clear() {
    ClearLetters();
    written.Clear();
    notUtf8 = false;
    unmappedAt = unmappedSize = 0;
  }
};

// One entry of a list: an etymon and, in a pairs file, its reflex. A last etymon with no
// reflex after it has an empty one.
struct ListEntry {
  ListWord etymon;
  ListWord reflex;
  // The place of the entry in the list, from 1, set-aside entries included. It is the word
  // number of the trace, so that the Rule Trace, reading the list again, finds the etymon.
  uint64_t number = 0;
  uint64_t line = 0;  // of its etymon, from 1
  bool utf8 = false;  // read from a UTF-8 list: the words' `written` is how they were typed
};

enum class WordFault { kNone, kUnmapped, kTooLong, kForeignLetters, kNotUtf8 };

// The bytes that part words: blank, carriage return, line feed.
inline bool IsWordSeparator(uint8_t c) {
  return c == ' ' || c == '\r' || c == '\n';
}

// The letters of the alphabet, as a table of bytes.
class LetterSet {
 public:
  LetterSet() = default;
  explicit LetterSet(std::string_view letters) {
    for (char c : letters) isLetter_[static_cast<uint8_t>(c)] = true;
  }
  bool Contains(uint8_t c) const { return isLetter_[c]; }

 private:
  std::array<bool, 256> isLetter_{};
};

class WordListReader {
 public:
  // Without a letter set no word is foreign (the Rule Trace only wants the etymons back).
  WordListReader(TextSource& source, bool pairMode, const LetterSet* letters = nullptr);

  // The list is UTF-8 text (a byte order mark at its start is skipped), its characters read
  // through the model's character map first when it has one.
  void ReadAsUtf8(const CharacterMap* map = nullptr) {
    utf8_ = true;
    map_ = map != nullptr && !map->Empty() ? map : nullptr;
  }
  bool Utf8() const { return utf8_; }
  // A reader of one block of a longer list (see ListBlocks.h): its entries are numbered on
  // from `entriesBefore` and its lines from `line`, the block starting right after a carriage
  // return when `afterCarriageReturn` says so, and no byte order mark is looked for.
  void ContinueAt(uint64_t entriesBefore, uint64_t line, bool afterCarriageReturn) {
    entries_ = entriesBefore;
    line_ = line;
    afterCarriageReturn_ = afterCarriageReturn;
    started_ = true;
  }

  // The next entry, whatever its fault; false at the end of the list.
  bool Next(ListEntry& entry);
  uint64_t EntriesRead() const { return entries_; }

 private:
  // False when only separators were left.
  bool NextWord(ListWord& word);
  bool NextUtf8Word(ListWord& word);
  void SkipSeparators();

  // What a byte is to the scan: the letters and the separators as one table.
  static constexpr uint8_t kLetter = 0, kForeign = 1, kStop = 2;

  TextSource& source_;
  bool pairMode_;
  std::array<uint8_t, 256> kind_{};
  uint64_t entries_ = 0;
  // Counted in UTF-8 lists only, where cautions name them. A line ends at a carriage return,
  // a line feed or the two together, as in every file the program reads line by line.
  uint64_t line_ = 1;
  bool afterCarriageReturn_ = false;
  bool utf8_ = false;
  const CharacterMap* map_ = nullptr;
  bool started_ = false;
};

// Why an entry is set aside: bytes of either word that are not UTF-8 (of a UTF-8 list), else a
// character code page 437 lacks, else a word of more than MaxWordLength letters, else a byte
// of either word that is no letter. The caution names the etymon even when only the reflex is
// at fault.
WordFault FaultOf(const ListEntry& entry);

// The next entry a batch run derives. Entries at fault are set aside, each with its caution
// written at the cursor in the list window and a key awaited. False at the end of the list.
bool ReadInputWord(World& world, WordListReader& reader, ListEntry& entry);

// The caution of a set-aside entry, at the cursor; waits for a key. Without a screen
// (World::messageLines) it is one line, the etymon in it in UTF-8 as the list spells it.
void ShowWordCaution(World& world, const ListEntry& entry, WordFault fault);

// Whether the named word list is to be read as UTF-8 (Utf8Scan::ReadAsUtf8: a byte order mark,
// or more characters beyond ASCII that are UTF-8 than bytes that are not). A file that cannot
// be read is not.
bool WordListIsUtf8(const Directory& directory, std::string_view name);

}  // namespace kirvo
