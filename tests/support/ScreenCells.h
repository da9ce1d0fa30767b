#pragma once
// The text of part of a screen row, for tests that look at a few cells rather than at the
// whole screen.
#include <string>

#include "platform/Cp437.h"
#include "platform/Screen.h"

namespace kirvo::testing {

// Columns from..to of the row as UTF-8, blanks kept.
inline std::string Cells(const Screen& s, int row, int from, int to) {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(s.At(c, row).ch);
  return Cp437ToUtf8(bytes);
}

}  // namespace kirvo::testing
