#include "engine/InputWords.h"

#include <algorithm>

#include "engine/RunScreen.h"
#include "platform/Cp437.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

bool IsSeparator(int c) {
  return c == ' ' || c == '\r' || c == '\n';
}

}  // namespace

bool WordListReader::NextWord(ListWord& word) {
  word.text.Clear();
  word.length = 0;
  word.foreign = false;
  while (IsSeparator(source_.Peek())) source_.Get();
  if (source_.AtEnd()) return false;
  for (int c = source_.Peek(); c >= 0 && !IsSeparator(c); c = source_.Peek()) {
    source_.Get();
    // Past the longest word a run accepts nothing more is decided, so the rest of a long
    // word is only counted.
    if (word.length <= MaxWordLength && letters_ != nullptr &&
        !letters_->Contains(static_cast<uint8_t>(c)))
      word.foreign = true;
    word.text.PushBack(static_cast<char>(c));
    ++word.length;
  }
  return true;
}

bool WordListReader::Next(ListEntry& entry) {
  entry.reflex.text.Clear();
  entry.reflex.length = 0;
  entry.reflex.foreign = false;
  if (!NextWord(entry.etymon)) return false;
  if (pairMode_) NextWord(entry.reflex);
  entry.number = ++entries_;
  return true;
}

WordFault FaultOf(const ListEntry& entry) {
  if (entry.etymon.TooLong() || entry.reflex.TooLong()) return WordFault::kTooLong;
  if (entry.etymon.foreign || entry.reflex.foreign) return WordFault::kForeignLetters;
  return WordFault::kNone;
}

bool ReadInputWord(World& world, WordListReader& reader, ListEntry& entry) {
  while (reader.Next(entry)) {
    const WordFault fault = FaultOf(entry);
    if (fault == WordFault::kNone) return true;
    ShowWordCaution(world, entry.etymon, fault);
  }
  return false;
}

void ShowWordCaution(World& world, const ListWord& etymon, WordFault fault) {
  Console& console = world.console;
  console.WriteLine("┌──────────────────────────────────────────────────┐"_cp);
  console.Write("│  "_cp);
  WriteRunBlinking(world, "CAUTION:");
  console.Write("  Etymon \"");
  WriteWord(console, etymon.text.view());
  console.Write("\" or its reflex");
  const uint64_t room = MaxWordLength - std::min<uint64_t>(etymon.length, MaxWordLength);
  console.Write(std::string(std::min<uint64_t>(room, 20), ' '));
  console.WriteLine("│"_cp);
  console.WriteLine(fault == WordFault::kTooLong
                        ? "│  exceeds the maximum permissible length.         │"_cp
                        : "│  contains letters that are not in the Alphabet.  │"_cp);
  console.WriteLine("│  The word will be ignored on this run.           │"_cp);
  console.WriteLine("│  Press any key to continue.                      │"_cp);
  console.WriteLine("└──────────────────────────────────────────────────┘"_cp);
  world.session.LastKey = console.ReadFullKey().ch;
}

}  // namespace kirvo
