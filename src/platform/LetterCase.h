#pragma once
// Case changes of the letters a-z / A-Z only, in place: accented code page 437 letters and
// everything else are left alone, as in file names and model names.
#include <string>

#include "platform/BoundedString.h"

namespace kirvo {

inline char UpperCaseChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
inline char LowerCaseChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

void UpperCaseString(std::string& s);
void LowerCaseString(std::string& s);

template <std::size_t N>
void UpperCaseString(BoundedString<N>& s) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = UpperCaseChar(s[i]);
}

template <std::size_t N>
void LowerCaseString(BoundedString<N>& s) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = LowerCaseChar(s[i]);
}

}  // namespace kirvo
