/*
 * Changes the case of whole strings in place, one byte at a time.
 */
#include "platform/LetterCase.h"

namespace kirvo {

void UpperCaseString(std::string& s) {
  for (char& c : s) c = UpperCaseChar(c);
}

void LowerCaseString(std::string& s) {
  for (char& c : s) c = LowerCaseChar(c);
}

}  // namespace kirvo
