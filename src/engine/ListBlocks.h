#pragma once
// A word list cut into blocks of whole entries, so that several threads can each read words
// from a block of their own with the list's one reader (WordListReader over the block's
// bytes). Cutting only counts words, which is far cheaper than reading them: the calling
// thread of a parallel run keeps up with every worker.
//
// A block starts where the last one ended and ends after the last entry that fits; the bytes
// of an entry are never split. What a reader makes of the blocks, one after the other, is
// what it makes of the whole list: the same entries with the same numbers, the same lines,
// the same faults. Memory stays bounded whatever the list: an entry longer than any a run
// can derive is kept in a shortened form that reads the same (see ListBlocks.cc).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/InputFile.h"

namespace kirvo {

struct ListBlock {
  std::string bytes;                 // whole entries, with the separators around them
  uint64_t entriesBefore = 0;        // of the list, before the block's first
  uint64_t entries = 0;              // begun in the block
  uint64_t line = 1;                 // of the block's first byte (counted in UTF-8 lists)
  bool afterCarriageReturn = false;  // the byte before the block is one (a line feed goes with it)
};

class ListBlockCutter {
 public:
  // A UTF-8 list loses its byte order mark here, as the reader would skip it; the readers of
  // the blocks must then not look for one.
  ListBlockCutter(InputFile& input, bool pairMode, bool utf8, std::size_t target = 32768);

  // The next block, of at least the target's bytes (see EvenOutEnd) unless the list ends;
  // false when no entry is left.
  bool Next(ListBlock& block);
  uint64_t EntriesRead() const { return entries_; }
  // Near the end of a list whose size is known, the blocks hold no more than a share of what
  // is left (down to a few kilobytes), so that workers that take blocks as they go finish
  // about together instead of one of them deriving a whole block after the others are done.
  void EvenOutEnd(std::size_t shares);

 private:
  // Reads more of the list onto the block, straight from the file; false at the end of the
  // list (the file's end or a Ctrl-Z).
  bool Append(std::string& bytes);
  // Counts the words beginning in bytes not yet counted.
  void Count(std::string_view bytes);
  // The entry the block holds only the start of has grown beyond any an entry a run derives:
  // the rest of it is read here, shortened.
  void TakeLongEntry(ListBlock& block, std::size_t entryStart);
  // The block ends at `cut`; what follows goes to the next one.
  void Cut(ListBlock& block, std::size_t cut, uint64_t entries);

  InputFile& input_;
  std::size_t wordsPerEntry_;
  bool utf8_;
  std::size_t target_;
  std::size_t shares_ = 0;   // see EvenOutEnd
  uint64_t unread_ = 0;      // of the list, as far as known
  std::size_t blockTarget_;  // of the block being filled
  std::string carry_;        // the start of the next block
  uint64_t entries_ = 0;
  // Lines as the reader counts them (see WordListReader): of the bytes given to blocks so far,
  // and whether the last of them was a carriage return.
  uint64_t line_ = 1;
  bool afterCarriageReturn_ = false;
  bool inputEnded_ = false;  // nothing more is read
  bool ended_ = false;       // and nothing more is left
  // Of the block being filled: the bytes counted, the words begun in them, whether the last
  // of them is in a word.
  std::size_t counted_ = 0;
  uint64_t words_ = 0;
  bool inWord_ = false;
};

}  // namespace kirvo
