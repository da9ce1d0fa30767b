#pragma once
// Code page 437 is the program's one character set: screen cells, files and help text are
// its bytes. Unicode appears only at the edges (drawing a cell, reading a typed character).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kirvo {

// Unicode code point of each code page 437 byte, as the glyph a PC screen shows for it
// (so control bytes appear as their symbols; byte 0 shows as a blank).
inline constexpr std::array<char32_t, 256> kCp437ToUnicode = {
    U' ',     U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',     U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',
    U'X',      U'Y',      U'Z',      U'[',      U'\\',     U']',      U'^',      U'_',
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// The byte that shows a code point, if code page 437 has it. Printable ASCII maps to itself;
// a few look-alikes that terminals and keyboards produce are accepted too (Greek beta for
// sharp s, micro sign variants, and so on).
constexpr std::optional<uint8_t> UnicodeToCp437(char32_t cp) {
  if (cp >= 0x20 && cp < 0x7F) return static_cast<uint8_t>(cp);
  for (int b = 0x80; b < 256; ++b) {
    if (kCp437ToUnicode[b] == cp) return static_cast<uint8_t>(b);
  }
  for (int b = 1; b < 0x20; ++b) {
    if (kCp437ToUnicode[b] == cp) return static_cast<uint8_t>(b);
  }
  if (cp == 0x7F || cp == U'\u2302') return 0x7F;
  switch (cp) {
    case U'\u03B2': return 0xE1;  // Greek beta, drawn like sharp s
    case U'\u03BC': return 0xE6;  // Greek mu
    case U'\u2126': return 0xEA;  // Ohm sign
    case U'\u2211': return 0xE4;  // n-ary summation
    case U'\u220A':
    case U'\u2208': return 0xEE;  // element-of, drawn like epsilon
    case U'\u00D8':
    case U'\u2205': return 0xED;  // empty set, drawn like phi
    default: return std::nullopt;
  }
}

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t cp);

// UTF-8 text of code page 437 bytes, as the screen shows them.
std::string Cp437ToUtf8(std::string_view cp437);

// Compile-time conversion of UTF-8 source text into code page 437 bytes, so that screen texts
// can be written in the source exactly as they look:  "╔═╗"_cp.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct Cp437Text {
  char bytes[N]{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {bytes, size}; }
};

namespace detail {
constexpr char32_t DecodeUtf8At(const char* s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : 1;
  char32_t cp = b & (0x3F >> extra);
  ++i;
  for (int k = 0; k < extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}
}  // namespace detail

template <Utf8Literal S>
consteval auto EncodeCp437() {
  Cp437Text<sizeof(S.bytes)> out;
  std::size_t i = 0;
  while (i + 1 < sizeof(S.bytes)) {
    char32_t cp = detail::DecodeUtf8At(S.bytes, i);
    auto b = cp < 0x20 ? std::optional<uint8_t>(static_cast<uint8_t>(cp)) : UnicodeToCp437(cp);
    if (!b) throw "character not in code page 437";
    out.bytes[out.size++] = static_cast<char>(*b);
  }
  return out;
}

template <Utf8Literal S>
inline constexpr auto kCp437Literal = EncodeCp437<S>();

template <Utf8Literal S>
inline constexpr std::string_view kCp437View = kCp437Literal<S>.view();

namespace literals {
// The literal hands out a reference to a view held in static storage: returning the view by
// value trips a clang 14 crash when the literal initialises a std::string directly.
template <Utf8Literal S>
constexpr const std::string_view& operator""_cp() {
  return kCp437View<S>;
}
}  // namespace literals

}  // namespace kirvo
