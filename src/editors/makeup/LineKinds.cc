/*
 * Decides which kind a line takes next, by cycle or by letter, and lays down the cells a line of
 * that kind starts with. The choosing functions change nothing; WriteTemplate does the writing and
 * throws the old body away. The cell positions it fills must agree with those the rule display
 * reads.
 */
#include "editors/makeup/LineKinds.h"

#include <algorithm>
#include <span>

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

using namespace code;

// kBranching stands in neither cycle; NextLineKind turns such a line away before it asks for a
// successor.
constexpr uint8_t kIfCycle[] = {kConstant, kAlpha, kCount};
constexpr uint8_t kThenCycle[] = {kConstant, kAlpha, kInsert, kDelete, kSwap};

constexpr uint8_t kFocus = kLocationBase;  // a relative location at the focus: 74, 60

uint8_t Upper(uint8_t letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<uint8_t>(letter - 'a' + 'A') : letter;
}

}  // namespace

uint8_t NextKindInCycle(bool ifPart, uint8_t kind) {
  const std::span<const uint8_t> cycle =
      ifPart ? std::span<const uint8_t>(kIfCycle) : std::span<const uint8_t>(kThenCycle);
  const auto at = std::find(cycle.begin(), cycle.end(), kind);
  // The end is tested before at + 1 is formed. A kind that is last or not found gives the front:
  // in a THEN-line kSwap leads back to kConstant.
  if (at == cycle.end() || at + 1 == cycle.end()) return cycle.front();
  return *(at + 1);
}

uint8_t KindOfLetter(bool ifPart, uint8_t kind, uint8_t letter) {
  switch (Upper(letter)) {
    case 'C':
      if (!ifPart) return kConstant;
      // Only a Count-type line goes to Constant-type; an Alpha-type IF-line becomes Count-type.
      return kind == kCount ? kConstant : kCount;
    case 'V':
      return kAlpha;
    case 'I':
      return ifPart ? 0 : kInsert;
    case 'D':
      return ifPart ? 0 : kDelete;
    case 'S':
      return ifPart ? 0 : kSwap;
    default:
      return 0;
  }
}

void WriteTemplate(LineCells& line, uint8_t kind, uint8_t insertLetter) {
  // Zeros must reach the end of the row: a Constant-type line is read group by group until a zero
  // sign cell, so leftover groups of the old line would otherwise reappear.
  std::fill(line.begin() + 2, line.end(), uint8_t{0});
  line[2] = kind;
  auto body = [&line](std::initializer_list<uint8_t> cells) {
    std::copy(cells.begin(), cells.end(), line.begin() + 3);
  };
  switch (kind) {
    case kConstant:
      return body({kPlus, Feature(1), kRelative, kFocus});
    case kAlpha:
      return body({Feature(1), kRelative, kFocus, kEqual, Feature(1), kRelative, kFocus});
    case kCount:
      // Fills cells 3 to 10: sign, feature, two locations of two cells each, comparison, number.
      return body({kPlus, Feature(1), kRelative, kFocus, kRelative, kFocus, kEqualTo, Count(0)});
    case kInsert:
      return body({insertLetter, kRelative, kFocus});
    case kDelete:
      return body({kRelative, kFocus});
    case kSwap:
      return body({kRelative, kFocus, kRelative, kFocus});
    default:
      return;
  }
}

uint8_t TemplateInsertLetter(const Alphabet& alphabet) {
  if (alphabet.LetterCount() == 0 || alphabet.LetterString[0] == 0) return 'a';
  return static_cast<uint8_t>(alphabet.LetterString[0]);
}

}  // namespace kirvo
