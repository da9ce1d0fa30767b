/*
 * Chooses the kind of a line from a cycle or a letter, and writes the cells that a line of that
 * kind starts with. The choosing functions only return a kind code; WriteTemplate puts it in the
 * row, with locations at the focus and features set to feature 1. InsertGroup also uses
 * WriteTemplateGroup, so an added group equals the first group of a new Constant-type line.
 */
#include "editors/makeup/LineKinds.h"

#include <algorithm>
#include <span>

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

using namespace code;

constexpr uint8_t kIfCycle[] = {kConstant, kAlpha, kCount};
constexpr uint8_t kThenCycle[] = {kConstant, kAlpha, kInsert, kDelete, kSwap};

constexpr uint8_t kFocus = kLocationBase;  // a relative location at the focus: 74, 60

void AtFocus(LineCells& line, cells::Location at) {
  line[at.type] = kRelative;
  line[at.Value()] = kFocus;
}

uint8_t Upper(uint8_t letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<uint8_t>(letter - 'a' + 'A') : letter;
}

}  // namespace

uint8_t NextKindInCycle(bool ifPart, uint8_t kind) {
  const std::span<const uint8_t> cycle =
      ifPart ? std::span<const uint8_t>(kIfCycle) : std::span<const uint8_t>(kThenCycle);
  const auto at = std::find(cycle.begin(), cycle.end(), kind);
  // The last kind and a kind missing from the cycle both lead to the front: kCount in the IF part
  // and kSwap in the THEN part are followed by kConstant.
  if (at == cycle.end() || at + 1 == cycle.end()) return cycle.front();
  return *(at + 1);
}

uint8_t KindOfLetter(bool ifPart, uint8_t kind, uint8_t letter) {
  switch (Upper(letter)) {
    case 'C':
      if (!ifPart) return kConstant;
      // C on an Alpha-type line gives Count-type; only a second C gives Constant-type.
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

void WriteTemplateGroup(LineCells& line, const cells::Group& g) {
  line[g.sign] = kPlus;
  line[g.feature] = Feature(1);
  AtFocus(line, g.location);
}

void WriteTemplate(LineCells& line, uint8_t kind, uint8_t insertLetter) {
  // Zeroed to the end of the row first: a sign cell left from a longer Constant-type line would be
  // read as one more feature group.
  std::fill(line.begin() + cells::kGlosstype, line.end(), uint8_t{0});
  line[cells::kGlosstype] = kind;
  switch (kind) {
    case kConstant:
      return WriteTemplateGroup(line, cells::GroupAt(0));
    case kAlpha:
      line[cells::kAlpha.featureA] = Feature(1);
      AtFocus(line, cells::kAlpha.locationA);
      line[cells::kAlpha.relation] = kEqual;
      line[cells::kAlpha.featureB] = Feature(1);
      return AtFocus(line, cells::kAlpha.locationB);
    case kCount:
      line[cells::kCount.sign] = kPlus;
      line[cells::kCount.feature] = Feature(1);
      AtFocus(line, cells::kCount.from);
      AtFocus(line, cells::kCount.to);
      line[cells::kCount.comparison] = kEqualTo;
      line[cells::kCount.count] = Count(0);
      return;
    case kInsert:
      line[cells::kInsert.letter] = insertLetter;
      return AtFocus(line, cells::kInsert.location);
    case kDelete:
      return AtFocus(line, cells::kDelete.location);
    case kSwap:
      AtFocus(line, cells::kSwap.a);
      return AtFocus(line, cells::kSwap.b);
    default:
      return;
  }
}

uint8_t TemplateInsertLetter(const Alphabet& alphabet) {
  if (alphabet.LetterCount() == 0 || alphabet.LetterString[0] == 0) return 'a';
  return static_cast<uint8_t>(alphabet.LetterString[0]);
}

}  // namespace kirvo
