#include "engine/InputWords.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

bool IsSeparator(uint8_t c) {
  return c == ' ' || c == '\r' || c == '\n';
}

uint8_t At(std::string_view bytes, std::size_t i) {
  return static_cast<uint8_t>(bytes[i]);
}

}  // namespace

WordListReader::WordListReader(TextSource& source, bool pairMode, const LetterSet* letters)
    : source_(source), pairMode_(pairMode) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<uint8_t>(c);
    if (IsSeparator(byte) || byte == TextSource::kCtrlZ) {
      kind_[byte] = kStop;
    } else {
      kind_[byte] = letters != nullptr && !letters->Contains(byte) ? kForeign : kLetter;
    }
  }
}

// The list is scanned a block at a time, as the source has read it ahead.
bool WordListReader::NextWord(ListWord& word) {
  word.text.Clear();
  word.length = 0;
  word.foreign = false;
  std::string_view bytes = source_.Buffered();
  for (;;) {
    if (bytes.empty()) return false;
    std::size_t i = 0;
    while (i < bytes.size() && IsSeparator(At(bytes, i))) ++i;
    source_.Skip(i);
    if (i < bytes.size()) {
      bytes.remove_prefix(i);
      break;
    }
    bytes = source_.Buffered();
  }
  while (!bytes.empty()) {
    // Past the longest word a run accepts nothing more is decided, so the rest of a long
    // word is only counted.
    const std::size_t judged =
        word.length > MaxWordLength
            ? 0
            : std::min<std::size_t>(bytes.size(),
                                    MaxWordLength + 1 - static_cast<std::size_t>(word.length));
    std::size_t i = 0;
    uint8_t foreign = 0;
    for (; i < judged && kind_[At(bytes, i)] != kStop; ++i) foreign |= kind_[At(bytes, i)];
    if (i == judged)
      while (i < bytes.size() && kind_[At(bytes, i)] != kStop) ++i;
    word.foreign |= foreign != 0;
    word.text.Append(bytes.substr(0, i));
    word.length += i;
    source_.Skip(i);
    if (i < bytes.size()) break;
    bytes = source_.Buffered();
  }
  return word.length != 0;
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
