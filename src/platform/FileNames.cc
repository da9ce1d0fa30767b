/*
 * Compares, checks and upper-cases file names byte by byte.
 */
#include "platform/FileNames.h"

#include "platform/LetterCase.h"

namespace kirvo {

bool SameFileName(std::string_view a, std::string_view b) {
  // Case changes keep the length, so names of different lengths cannot match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperCaseChar(a[i]) != UpperCaseChar(b[i])) return false;
  return true;
}

// A slash could lead out of the directory, and a NUL would cut the path short in system calls.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string UpperCaseFileName(std::string_view name) {
  std::string upper(name);
  UpperCaseString(upper);
  return upper;
}

}  // namespace kirvo
