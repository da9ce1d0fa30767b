/*
 * Turns the screen's cells into UTF-8 text, ignoring attributes and the letter flag.
 */
#include "platform/Screen.h"

#include "platform/Cp437.h"

namespace kirvo {

std::string Screen::RowText(int row) const {
  std::string out;
  // A character may take several bytes, so a row can be longer than 80 bytes.
  for (int c = 1; c <= kColumns; ++c) AppendUtf8(out, kCp437ToUnicode[At(c, row).ch]);
  return out;
}

std::string Screen::Text() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    out += RowText(r);
    out += '\n';
  }
  return out;
}

}  // namespace kirvo
