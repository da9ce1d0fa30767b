#pragma once
// UTF-8 text at the edge of the program: word lists typed in a modern editor are UTF-8, the
// program's letters are code page 437 bytes. A list is taken as UTF-8 when it starts with a
// byte order mark, or when it holds more well-formed characters beyond ASCII than malformed
// sequences: one stray byte (a line pasted from elsewhere) does not turn a UTF-8 list into
// code page 437, while a code page 437 list, whose letters beyond ASCII stand alone and so are
// malformed as UTF-8, stays code page 437 exactly as read. Letters typed as a base letter
// followed by a combining mark (é as e + U+0301) are composed, as the precomposed letters of
// code page 437 have them.
#include <cstdint>
#include <string>
#include <string_view>

namespace kirvo {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Takes as much of a byte order mark as a text (anything with Peek and Get) starts with: a
// UTF-8 list's mark is no part of its first word.
template <typename Source>
void SkipByteOrderMark(Source& source) {
  for (std::size_t i = 0; i < kUtf8ByteOrderMark.size(); ++i) {
    if (source.Peek() != static_cast<uint8_t>(kUtf8ByteOrderMark[i])) return;
    source.Get();
  }
}
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at s[i], i moved past it. A malformed sequence (cut short, overlong, a
// surrogate, beyond U+10FFFF) is one byte of U+FFFD, as the scanner below counts it.
char32_t NextCodePoint(std::string_view s, std::size_t& i);
// Whether the code point just read, from `start` to `i`, was a malformed byte rather than a
// U+FFFD the text holds.
inline bool WasMalformed(char32_t cp, std::size_t start, std::size_t i) {
  return cp == kReplacementCharacter && i - start == 1;
}
// A mark that a terminal puts over or under the character before it.
bool IsCombiningMark(char32_t cp);

struct Utf8Scan {
  uint64_t wellFormed = 0;  // characters beyond ASCII: shortest form, no surrogate
  uint64_t malformed = 0;   // sequences that are none
  bool byteOrderMark = false;
  bool Valid() const { return malformed == 0; }
  bool ReadAsUtf8() const { return byteOrderMark || wellFormed > malformed; }
};

// Scans as much of a text as is given; a sequence cut at the end of `bytes` goes on in the
// next call (the caller scans the text in blocks).
class Utf8Scanner {
 public:
  void Scan(std::string_view bytes);
  // The end of the text: a sequence still open is malformed.
  Utf8Scan Finish();

 private:
  Utf8Scan scan_;
  bool first_ = true;
  int remaining_ = 0;
  char32_t value_ = 0;
  char32_t minimum_ = 0;
  std::string start_;  // the first bytes, for the byte order mark
};

Utf8Scan ScanUtf8(std::string_view bytes);

// A UTF-8 word (no byte order mark) in code page 437. On a character code page 437 cannot
// hold, `unmapped` is that character as the word spells it (a base letter with every
// combining mark after it, where it came so), found at byte `unmappedAt` of the word, and
// `text` holds what came before it. A malformed byte is such a character by itself.
struct Cp437Word {
  std::string text;
  std::string unmapped;
  std::size_t unmappedAt = 0;
  bool Complete() const { return unmapped.empty(); }
};
Cp437Word Utf8WordToCp437(std::string_view utf8);

// Appends one code page 437 byte in UTF-8, as Cp437TextToUtf8 writes it.
void AppendCp437AsUtf8(std::string& out, uint8_t byte);

// Code page 437 text in UTF-8 for a file: letters as their characters, control bytes (a tab
// inside a word) as themselves rather than as the symbols the screen draws for them.
std::string Cp437TextToUtf8(std::string_view cp437);

}  // namespace kirvo
