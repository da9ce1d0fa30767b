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

// The bytes without the character their end cuts short, if any.
std::string_view WholeCharacters(std::string_view bytes) {
  std::size_t lead = bytes.size();
  while (lead > 0 && bytes.size() - lead < 3 && (At(bytes, lead - 1) & 0xC0) == 0x80) --lead;
  if (lead == 0) return bytes;
  const uint8_t b = At(bytes, --lead);
  const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  return bytes.size() - lead < length ? bytes.substr(0, lead) : bytes;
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
  word.ClearLetters();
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
  for (int c = source_.Peek(); c >= 0 && IsWordSeparator(static_cast<uint8_t>(c));
       c = source_.Peek()) {
    source_.Get();
    if (c == '\r' || (c == '\n' && !afterCarriageReturn_)) ++line_;
    afterCarriageReturn_ = c == '\r';
  }
  // A word follows, or nothing.
  afterCarriageReturn_ = false;
}

// A UTF-8 word is taken whole (as much of it as a run keeps, in the longest spelling of its
// letters) and then turned into code page 437.
bool WordListReader::NextUtf8Word(ListWord& word) {
  word.Clear();
  SkipSeparators();
  if (source_.AtEnd()) return false;
  uint64_t bytes = 0;
  for (std::string_view block = source_.Buffered(); !block.empty(); block = source_.Buffered()) {
    std::size_t n = 0;
    while (n < block.size() && kind_[At(block, n)] != kStop) ++n;
    word.written.Append(block.substr(0, n));
    bytes += n;
    source_.Skip(n);
    if (n < block.size()) break;
  }
  // A character cut off where the kept bytes end is no fault of the list: it goes with the
  // rest of the word, which is only counted.
  if (bytes > word.written.size()) word.written.Resize(WholeCharacters(word.written.view()).size());
  const std::string_view kept = word.written.view();
  const Cp437Word letters = map_ != nullptr ? map_->WordToLetters(kept) : Utf8WordToCp437(kept);
  word.text = letters.text;
  // Letters past what was kept are counted by their bytes: such a word is too long anyway.
  word.length = letters.text.size() + (bytes - kept.size());
  if (!letters.Complete()) {
    word.unmappedAt = static_cast<uint16_t>(letters.unmappedAt);
    word.unmappedSize = static_cast<uint16_t>(letters.unmapped.size());
    // Bytes that are not UTF-8 always stop the letters, but need not be what stopped them.
    word.notUtf8 = !ScanUtf8(kept).Valid();
  }
  for (char c : word.text.view())
    if (kind_[static_cast<uint8_t>(c)] == kForeign) word.foreign = true;
  return true;
}

bool WordListReader::Next(ListEntry& entry) {
  entry.utf8 = utf8_;
  if (utf8_) {
    entry.reflex.Clear();
    if (!NextUtf8Word(entry.etymon)) return false;
    entry.line = line_;
    if (pairMode_) NextUtf8Word(entry.reflex);
  } else {
    entry.reflex.ClearLetters();
    if (!NextWord(entry.etymon)) return false;
    if (pairMode_) NextWord(entry.reflex);
  }
  entry.number = ++entries_;
  return true;
}

WordFault FaultOf(const ListEntry& entry) {
  const ListWord& e = entry.etymon;
  const ListWord& r = entry.reflex;
  if (entry.utf8) {
    if (e.notUtf8 || r.notUtf8) return WordFault::kNotUtf8;
    if (e.Unmapped() || r.Unmapped()) return WordFault::kUnmapped;
  }
  if (e.TooLong() || r.TooLong()) return WordFault::kTooLong;
  if (e.foreign || r.foreign) return WordFault::kForeignLetters;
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

// A tab in a word, which the screen would show as a glyph no one typed, is named as the key.
constexpr std::string_view kTabShown = "<Tab>";
// A character with more code points than this is named by its first ones.
constexpr int kMostNamedCodePoints = 6;

// "U+0283", or "U+0075 U+0301 U+0301" for u with two acutes: the character code page 437
// lacks, each of its code points.
std::string CodePointNames(std::string_view character) {
  std::string names;
  std::size_t i = 0;
  for (int n = 0; i < character.size(); ++n) {
    if (n == kMostNamedCodePoints) {
      names += " ...";
      break;
    }
    char name[16];
    std::snprintf(name, sizeof name, "%sU+%04X", n > 0 ? " " : "",
                  static_cast<unsigned>(NextCodePoint(character, i)));
    names += name;
  }
  return names;
}

// What is wrong with the entry, after the etymon's name: one line, or two where the entry's
// place is named too.
std::pair<std::string, std::string> FaultText(const ListEntry& entry, WordFault fault) {
  const std::string where =
      "in line " + std::to_string(entry.line) + ", entry " + std::to_string(entry.number) + ".";
  switch (fault) {
    case WordFault::kNotUtf8:
      return {"is not UTF-8 text, as the rest of the list is,", where};
    case WordFault::kUnmapped: {
      const ListWord& word = entry.etymon.Unmapped() ? entry.etymon : entry.reflex;
      return {"holds " + CodePointNames(word.UnmappedCharacter()) + ", which code page 437 lacks,",
              where};
    }
    case WordFault::kTooLong:
      return {"exceeds the maximum permissible length.", ""};
    default:
      return {"contains letters that are not in the Alphabet.", ""};
  }
}

// The word for a line of text, in UTF-8: as the list spells it, the tab named, other control
// characters and bytes that are not UTF-8 (U+FFFD) as something a terminal shows and does not
// act on.
std::string WordForLine(const ListWord& word, bool utf8) {
  std::string out;
  if (!utf8) {
    for (char c : word.text.view()) {
      if (c == '\t') {
        out += kTabShown;
      } else {
        AppendUtf8(out, kCp437ToUnicode[static_cast<uint8_t>(c)]);
      }
    }
    return out;
  }
  const std::string_view written = word.written.view();
  for (std::size_t i = 0; i < written.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(written, i);
    if (cp == '\t') {
      out += kTabShown;
    } else if (WasMalformed(cp, start, i)) {
      AppendUtf8(out, kReplacementCharacter);
    } else if (cp < 0x20 || cp == 0x7F) {
      AppendUtf8(out, kCp437ToUnicode[cp]);
    } else {
      out += written.substr(start, i - start);
    }
  }
  return out;
}

// The word for the screen, piece by piece: letters (which the screen draws as it draws the
// letters of words, in the characters of the map), and what stands for what it cannot draw as
// one: the tab named, "?" for a character code page 437 lacks and for bytes that are not UTF-8.
template <typename Piece>
void ForEachScreenPiece(const ListWord& word, bool utf8, const CharacterMap& map, Piece piece) {
  const auto letters = [&](std::string_view text) {
    for (std::size_t tab = text.find('\t'); tab != std::string_view::npos; tab = text.find('\t')) {
      piece(text.substr(0, tab), true);
      piece(kTabShown, false);
      text.remove_prefix(tab + 1);
    }
    piece(text, true);
  };
  if (!utf8) {
    letters(word.text.view());
    return;
  }
  for (std::string_view rest = word.written.view(); !rest.empty();) {
    const Cp437Word part = map.WordToLetters(rest);
    letters(part.text);
    if (part.Complete()) break;
    piece("?", false);
    rest.remove_prefix(part.unmappedAt + part.unmapped.size());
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
  const auto [what, where] = FaultText(entry, fault);
  if (world.messageLines != nullptr) {
    std::string line = "CAUTION:  Etymon \"" + WordForLine(etymon, entry.utf8);
    line += "\" or its reflex " + what;
    if (!where.empty()) line += " " + where;
    line += "  The word will be ignored on this run.";
    world.messageLines->Line(line);
    return;
  }
  Console& console = world.console;
  const CharacterMap& map = world.alphabet.map;
  // The frame is 52 columns wide, wider where the etymon or the fault needs it (to the screen's
  // edge, where a longer etymon is cut), so that it stays straight whatever the word.
  constexpr std::string_view kCaution = "CAUTION:";
  constexpr std::string_view kBefore = "  Etymon \"";
  constexpr std::string_view kAfter = "\" or its reflex";
  constexpr int kLeastInner = 50;
  const int mostInner = console.Window().Width() - 2;
  std::size_t wordCells = 0;
  ForEachScreenPiece(etymon, entry.utf8, map,
                     [&](std::string_view piece, bool) { wordCells += piece.size(); });
  const int textRoom = static_cast<int>(2 + kCaution.size() + kBefore.size() + kAfter.size());
  const int needed = std::max(textRoom + static_cast<int>(wordCells),
                              4 + static_cast<int>(what.size()));  // its margins
  const int inner = std::max(kLeastInner, std::min(mostInner, needed));
  const auto room = static_cast<std::size_t>(std::max(0, inner - textRoom));

  console.WriteLine(FrameRule("┌"_cp, "┐"_cp, inner));
  console.Write("│  "_cp);
  WriteBlinking(world, kCaution);
  console.Write(kBefore);
  std::size_t shown = 0;
  ForEachScreenPiece(etymon, entry.utf8, map, [&](std::string_view piece, bool letters) {
    piece = piece.substr(0, room - shown);
    if (letters) {
      console.WriteLetters(piece);
    } else {
      console.Write(piece);
    }
    shown += piece.size();
  });
  console.Write(kAfter);
  console.Write(std::string(room - shown, ' '));
  console.WriteLine("│"_cp);
  console.WriteLine(FramedText("  " + what, inner));
  if (!where.empty()) console.WriteLine(FramedText("  " + where, inner));
  console.WriteLine(FramedText("  The word will be ignored on this run.", inner));
  console.WriteLine(FramedText("  Press any key to continue.", inner));
  console.WriteLine(FrameRule("└"_cp, "┘"_cp, inner));
  WaitForAnyKey(world);
}

}  // namespace kirvo
