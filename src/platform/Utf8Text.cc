#include "platform/Utf8Text.h"

#include <array>
#include <cstring>
#include <optional>

#include "platform/Cp437.h"

namespace kirvo {

namespace {

constexpr char32_t kReplacement = kReplacementCharacter;

// The precomposed letters of code page 437: a base letter and one combining mark.
struct Composition {
  char base;
  char32_t mark;
  uint8_t byte;
};
constexpr std::array<Composition, 31> kCompositions = {{
    {'C', 0x327, 0x80}, {'u', 0x308, 0x81}, {'e', 0x301, 0x82}, {'a', 0x302, 0x83},
    {'a', 0x308, 0x84}, {'a', 0x300, 0x85}, {'a', 0x30A, 0x86}, {'c', 0x327, 0x87},
    {'e', 0x302, 0x88}, {'e', 0x308, 0x89}, {'e', 0x300, 0x8A}, {'i', 0x308, 0x8B},
    {'i', 0x302, 0x8C}, {'i', 0x300, 0x8D}, {'A', 0x308, 0x8E}, {'A', 0x30A, 0x8F},
    {'E', 0x301, 0x90}, {'o', 0x302, 0x93}, {'o', 0x308, 0x94}, {'o', 0x300, 0x95},
    {'u', 0x302, 0x96}, {'u', 0x300, 0x97}, {'y', 0x308, 0x98}, {'O', 0x308, 0x99},
    {'U', 0x308, 0x9A}, {'a', 0x301, 0xA0}, {'i', 0x301, 0xA1}, {'o', 0x301, 0xA2},
    {'u', 0x301, 0xA3}, {'n', 0x303, 0xA4}, {'N', 0x303, 0xA5},
}};

std::optional<uint8_t> Compose(char base, char32_t mark) {
  for (const Composition& c : kCompositions)
    if (c.base == base && c.mark == mark) return c.byte;
  return std::nullopt;
}

// Code page 437 has a byte for the code point as a letter of a word: the printable
// characters and the glyphs above 0x7F; the control codes are taken as themselves. The glyphs
// of the line breaks stand for no letter: a word never holds a byte that parts words.
std::optional<uint8_t> LetterByte(char32_t cp) {
  if (cp < 0x20 || cp == 0x7F) return static_cast<uint8_t>(cp);
  const std::optional<uint8_t> byte = UnicodeToCp437(cp);
  if (byte == '\r' || byte == '\n') return std::nullopt;
  return byte;
}

}  // namespace

bool IsCombiningMark(char32_t cp) {
  return (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE20 && cp <= 0xFE2F);
}

// The code point at s[i] (i moves past it); a malformed sequence is one byte of U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  const auto lead = static_cast<uint8_t>(s[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 && lead <= 0xF4   ? 3
                    : lead >= 0xE0 && lead <= 0xEF ? 2
                    : lead >= 0xC2 && lead <= 0xDF ? 1
                                                   : -1;
  if (extra < 0) return kReplacement;
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) {
      i = start + 1;
      return kReplacement;
    }
    cp = (cp << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
  }
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    i = start + 1;
    return kReplacement;
  }
  return cp;
}

void Utf8Scanner::Scan(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Runs of ASCII, the bulk of most lists, are passed over eight bytes at a time.
    if (remaining_ == 0 && start_.size() >= kUtf8ByteOrderMark.size()) {
      while (i + 8 <= bytes.size()) {
        uint64_t eight;
        std::memcpy(&eight, bytes.data() + i, 8);
        if (eight & 0x8080808080808080ull) break;
        i += 8;
      }
      if (i == bytes.size()) break;
    }
    const char c = bytes[i++];
    const auto b = static_cast<uint8_t>(c);
    if (start_.size() < kUtf8ByteOrderMark.size()) start_ += c;
    if (remaining_ > 0) {
      if ((b & 0xC0) != 0x80) {
        // The sequence is cut short; the byte starts afresh.
        ++scan_.malformed;
        remaining_ = 0;
      } else {
        value_ = (value_ << 6) | (b & 0x3F);
        if (--remaining_ == 0) {
          if (value_ < minimum_ || value_ > 0x10FFFF || (value_ >= 0xD800 && value_ <= 0xDFFF)) {
            ++scan_.malformed;
          } else {
            ++scan_.wellFormed;
          }
        }
        continue;
      }
    }
    if (b < 0x80) continue;
    if (b >= 0xC2 && b <= 0xDF) {
      remaining_ = 1, value_ = b & 0x1F, minimum_ = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      remaining_ = 2, value_ = b & 0x0F, minimum_ = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      remaining_ = 3, value_ = b & 0x07, minimum_ = 0x10000;
    } else {
      ++scan_.malformed;
    }
  }
}

Utf8Scan Utf8Scanner::Finish() {
  Utf8Scan scan = scan_;
  if (remaining_ > 0) ++scan.malformed;
  scan.byteOrderMark = start_ == kUtf8ByteOrderMark;
  return scan;
}

Utf8Scan ScanUtf8(std::string_view bytes) {
  Utf8Scanner scanner;
  scanner.Scan(bytes);
  return scanner.Finish();
}

Cp437Word Utf8WordToCp437(std::string_view utf8) {
  Cp437Word word;
  std::size_t i = 0;
  std::size_t letterAt = 0;  // where the spelling of the last letter starts
  while (i < utf8.size()) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(utf8, i);
    const bool malformed = WasMalformed(cp, start, i);
    std::size_t at = start;
    std::optional<uint8_t> byte;
    if (IsCombiningMark(cp) && !word.text.empty()) {
      // A mark belongs to the letter before it: composed into it, or the letter as it was
      // spelled and the mark are the character code page 437 lacks (u with two acutes is not
      // the u acute it has).
      if (auto composed = Compose(word.text.back(), cp)) {
        word.text.back() = static_cast<char>(*composed);
        continue;
      }
      word.text.pop_back();
      at = letterAt;
    } else if (!malformed) {
      byte = LetterByte(cp);
    }
    if (!byte) {
      // Marks that follow belong to the unmapped character.
      while (!malformed && i < utf8.size()) {
        std::size_t next = i;
        if (!IsCombiningMark(NextCodePoint(utf8, next))) break;
        i = next;
      }
      word.unmapped = std::string(utf8.substr(at, i - at));
      word.unmappedAt = at;
      return word;
    }
    letterAt = start;
    word.text += static_cast<char>(*byte);
  }
  return word;
}

void AppendCp437AsUtf8(std::string& out, uint8_t byte) {
  if (byte < 0x80) {
    out += static_cast<char>(byte);
  } else {
    AppendUtf8(out, kCp437ToUnicode[byte]);
  }
}

std::string Cp437TextToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) AppendCp437AsUtf8(out, static_cast<uint8_t>(c));
  return out;
}

}  // namespace kirvo
