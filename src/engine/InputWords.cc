#include "engine/InputWords.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/Cp437.h"
#include "platform/Utf8Text.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

uint8_t At(std::string_view bytes, std::size_t i) {
  return static_cast<uint8_t>(bytes[i]);
}

}  // namespace

WordListReader::WordListReader(TextSource& source, bool pairMode, const LetterSet* letters)
    : source_(source), pairMode_(pairMode) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<uint8_t>(c);
    if (IsWordSeparator(byte) || byte == TextSource::kCtrlZ) {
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
    while (i < bytes.size() && IsWordSeparator(At(bytes, i))) ++i;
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

void WordListReader::SkipSeparators() {
  if (!started_) {
    started_ = true;
    SkipByteOrderMark(source_);
  }
  for (int c = source_.Peek(); c >= 0 && IsWordSeparator(static_cast<uint8_t>(c)); c = source_.Peek())
    if (source_.Get() == '\n') ++line_;
}

// A UTF-8 word is taken whole (as much of it as a run keeps, in the longest spelling of its
// letters) and then turned into code page 437.
bool WordListReader::NextUtf8Word(ListWord& word) {
  word.text.Clear();
  word.length = 0;
  word.foreign = false;
  word.unmapped = 0;
  SkipSeparators();
  if (source_.AtEnd()) return false;
  BoundedString<kKeptUtf8Bytes> utf8;
  uint64_t bytes = 0;
  for (int c = source_.Peek(); c >= 0 && !IsWordSeparator(static_cast<uint8_t>(c));
       c = source_.Peek()) {
    source_.Get();
    utf8.PushBack(static_cast<char>(c));
    ++bytes;
  }
  const Cp437Word letters =
      map_ != nullptr ? map_->WordToLetters(utf8.view()) : Utf8WordToCp437(utf8.view());
  word.text = letters.text;
  // Letters past what was kept are counted by their bytes: such a word is too long anyway.
  word.length = letters.text.size() + (bytes - utf8.size());
  if (!letters.Complete()) {
    std::size_t i = 0;
    word.unmapped = NextCodePoint(letters.unmapped, i);
  }
  for (char c : word.text.view())
    if (kind_[static_cast<uint8_t>(c)] == kForeign) word.foreign = true;
  return true;
}

bool WordListReader::Next(ListEntry& entry) {
  entry.reflex.text.Clear();
  entry.reflex.length = 0;
  entry.reflex.foreign = false;
  entry.reflex.unmapped = 0;
  if (utf8_) {
    if (!NextUtf8Word(entry.etymon)) return false;
    entry.line = line_;
    if (pairMode_) NextUtf8Word(entry.reflex);
  } else {
    if (!NextWord(entry.etymon)) return false;
    if (pairMode_) NextWord(entry.reflex);
  }
  entry.number = ++entries_;
  return true;
}

WordFault FaultOf(const ListEntry& entry) {
  if (entry.etymon.unmapped != 0 || entry.reflex.unmapped != 0) return WordFault::kUnmapped;
  if (entry.etymon.TooLong() || entry.reflex.TooLong()) return WordFault::kTooLong;
  if (entry.etymon.foreign || entry.reflex.foreign) return WordFault::kForeignLetters;
  return WordFault::kNone;
}

bool ReadInputWord(World& world, WordListReader& reader, ListEntry& entry) {
  while (reader.Next(entry)) {
    const WordFault fault = FaultOf(entry);
    if (fault == WordFault::kNone) return true;
    ShowWordCaution(world, entry, fault);
  }
  return false;
}

namespace {

// "U+0283": the character a word of a UTF-8 list holds that code page 437 lacks.
std::string CodePointName(char32_t cp) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
  return text;
}

// What is wrong with the entry, after the etymon's name: one line, or two where the entry's
// place is named too.
std::pair<std::string, std::string> FaultText(const ListEntry& entry, WordFault fault) {
  switch (fault) {
    case WordFault::kUnmapped: {
      const char32_t cp =
          entry.etymon.unmapped != 0 ? entry.etymon.unmapped : entry.reflex.unmapped;
      return {"holds " + CodePointName(cp) + ", which code page 437 lacks,",
              "in line " + std::to_string(entry.line) + ", entry " + std::to_string(entry.number) +
                  "."};
    }
    case WordFault::kTooLong:
      return {"exceeds the maximum permissible length.", ""};
    default:
      return {"contains letters that are not in the Alphabet.", ""};
  }
}

}  // namespace

bool WordListIsUtf8(const Directory& directory, std::string_view name) {
  FileResult<InputFile> file = directory.Open(name);
  if (!file) return false;
  Utf8Scanner scanner;
  TextSource source(*file);
  for (std::string_view block = source.Buffered(); !block.empty(); block = source.Buffered()) {
    // A Ctrl-Z ends the list: what follows it is no part of it.
    const std::size_t end = block.find(static_cast<char>(TextSource::kCtrlZ));
    scanner.Scan(block.substr(0, end));
    if (end != std::string_view::npos) break;
    source.Skip(block.size());
  }
  file->Close();
  return scanner.Finish().ReadAsUtf8();
}

void ShowWordCaution(World& world, const ListEntry& entry, WordFault fault) {
  const ListWord& etymon = entry.etymon;
  if (world.messageLines != nullptr) {
    std::string line = "CAUTION:  Etymon \"";
    line += etymon.text.view();
    const auto [what, where] = FaultText(entry, fault);
    line += "\" or its reflex " + what;
    if (!where.empty()) line += " " + where;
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
  console.WriteLetters(shown);
  console.Write(kAfter);
  console.Write(std::string(static_cast<std::size_t>(inner - textRoom) - shown.size(), ' '));
  console.WriteLine("│"_cp);
  const auto [what, where] = FaultText(entry, fault);
  console.WriteLine(FramedText("  " + what, inner));
  if (!where.empty()) console.WriteLine(FramedText("  " + where, inner));
  console.WriteLine(FramedText("  The word will be ignored on this run.", inner));
  console.WriteLine(FramedText("  Press any key to continue.", inner));
  console.WriteLine(FrameRule("└"_cp, "┘"_cp, inner));
  WaitForAnyKey(world);
}

}  // namespace kirvo
