#pragma once
// UTF-8 text at the edge of the program: word lists typed in a modern editor are UTF-8, the
// program's letters are code page 437 bytes. A list is taken as UTF-8 only when the whole of
// it is valid UTF-8 and it shows it (a byte order mark, or a character beyond ASCII); any
// other text stays code page 437, exactly as read. Letters typed as a base letter followed by
// a combining mark (é as e + U+0301) are composed, as the precomposed letters of code page
// 437 have them.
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

// The code point at s[i], i moved past it; a malformed sequence is one byte of U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i);
// A mark that a terminal puts over or under the character before it.
bool IsCombiningMark(char32_t cp);

struct Utf8Scan {
  bool valid = true;      // every sequence well formed, shortest form, no surrogate
  bool nonAscii = false;  // a byte above 0x7F
  bool byteOrderMark = false;
  bool ReadAsUtf8() const { return valid && (nonAscii || byteOrderMark); }
};

// Scans as much of a text as is given; a sequence cut at the end of `bytes` counts as
// valid when `more` says the text goes on (the caller scans it in blocks).
class Utf8Scanner {
 public:
  void Scan(std::string_view bytes);
  // The end of the text: a sequence still open makes it invalid.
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
// hold, `unmapped` is that character in UTF-8 (a base letter with its combining marks, where
// it came so) and `text` holds what came before it. Malformed bytes are not expected here
// (the list was scanned first); each is taken as unmapped U+FFFD.
struct Cp437Word {
  std::string text;
  std::string unmapped;
  bool Complete() const { return unmapped.empty(); }
};
Cp437Word Utf8WordToCp437(std::string_view utf8);

// Appends one code page 437 byte in UTF-8, as Cp437TextToUtf8 writes it.
void AppendCp437AsUtf8(std::string& out, uint8_t byte);

// Code page 437 text in UTF-8 for a file: letters as their characters, control bytes (a tab
// inside a word) as themselves rather than as the symbols the screen draws for them.
std::string Cp437TextToUtf8(std::string_view cp437);

}  // namespace kirvo
