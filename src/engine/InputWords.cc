#include "engine/InputWords.h"

#include <algorithm>
#include <string>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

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
  if (world.messageLines != nullptr) {
    std::string line = "CAUTION:  Etymon \"";
    line += etymon.text.view();
    line += fault == WordFault::kTooLong
                ? "\" or its reflex exceeds the maximum permissible length."
                : "\" or its reflex contains letters that are not in the Alphabet.";
    line += "  The word will be ignored on this run.";
    world.messageLines->Line(line);
    return;
  }
  Console& console = world.console;
  // The frame is 52 columns wide, wider where the etymon needs it (to the screen's edge, where
  // a longer etymon is cut), so that it stays straight whatever the word.
  constexpr std::string_view kCaution = "CAUTION:";
  constexpr std::string_view kBefore = "  Etymon \"";
  constexpr std::string_view kAfter = "\" or its reflex";
  constexpr int kLeastInner = 50;
  const int mostInner = console.Window().Width() - 2;
  const std::string_view word = etymon.text.view();
  const int textRoom = static_cast<int>(2 + kCaution.size() + kBefore.size() + kAfter.size());
  const int inner =
      std::max(kLeastInner, std::min(mostInner, textRoom + static_cast<int>(word.size())));
  const std::string_view shown = word.substr(0, static_cast<std::size_t>(inner - textRoom));

  console.WriteLine(FrameRule("┌"_cp, "┐"_cp, inner));
  console.Write("│  "_cp);
  WriteBlinking(world, kCaution);
  console.Write(kBefore);
  console.WriteGlyphs(shown);
  console.Write(kAfter);
  console.Write(std::string(static_cast<std::size_t>(inner - textRoom) - shown.size(), ' '));
  console.WriteLine("│"_cp);
  console.WriteLine(FramedText(fault == WordFault::kTooLong
                                   ? "  exceeds the maximum permissible length."
                                   : "  contains letters that are not in the Alphabet.",
                               inner));
  console.WriteLine(FramedText("  The word will be ignored on this run.", inner));
  console.WriteLine(FramedText("  Press any key to continue.", inner));
  console.WriteLine(FrameRule("└"_cp, "┘"_cp, inner));
  WaitForAnyKey(world);
}

}  // namespace kirvo
