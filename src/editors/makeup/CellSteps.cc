#include "editors/makeup/CellSteps.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "editors/makeup/LocationTypes.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

constexpr int kNoSkip = -1000;
constexpr int kNearestLocation = -6, kFarthestLocation = 6;
constexpr int kLastCountStep = 9;  // the counts a Count-type line steps through: 0..9
// Tab in a THEN-line changes the type only of a location this near the focus; one further
// out steps on as with Space.
constexpr int kThenTypeReach = 3;

// The value after (or before) value among low..high without skip, wrapping at both ends. A
// value outside the range enters it as if it stood just beyond the end it leaves from.
int StepThrough(int value, int low, int high, bool forward, int skip = kNoSkip) {
  int v = value;
  for (int tries = 0; tries <= high - low + 1; ++tries) {
    if (forward) {
      v = (v < low || v >= high) ? low : v + 1;
    } else {
      v = (v > high || v <= low) ? high : v - 1;
    }
    if (v != skip) return v;
  }
  return value;
}

uint8_t StepCode(uint8_t value, int low, int high, bool forward, int skip = kNoSkip) {
  return static_cast<uint8_t>(StepThrough(value, low, high, forward, skip));
}

// The lowest feature index a feature cell of the line steps to, and one it passes over.
struct FeatureRange {
  int low;
  int skip = kNoSkip;
};

FeatureRange FeatureRangeOf(const LineCells& line) {
  switch (line[cells::kGlosstype]) {
    case code::kAlpha:
      return {-2, -1};  // "segment" says nothing in a comparison of two segments
    case code::kCount:
      // Only plus "segment" counts every segment.
      return {line[cells::kCount.sign] == code::kPlus ? -1 : 0};
    default:
      return {0};
  }
}

bool IsMinusSearch(uint8_t c) {
  return c >= kMinusFeatureCell;
}

void FlipSearchSign(LineCells& line, int signCell) {
  if (signCell >= kLineCells) return;
  uint8_t& feature = line[signCell + 1];
  if (code::IsFeature(feature)) {
    feature = static_cast<uint8_t>(feature + kMinusFeatureCell);
  } else if (code::IsFeature(static_cast<uint8_t>(feature - kMinusFeatureCell))) {
    feature = static_cast<uint8_t>(feature - kMinusFeatureCell);
  }
}

// A letter outside the alphabet (typed with a letter key) has no place in it: a step brings
// in the alphabet's first letter.
void StepLetter(uint8_t& letter, std::string_view letters, bool forward) {
  if (letters.empty()) return;
  const auto at = letters.find(static_cast<char>(letter));
  if (at == std::string_view::npos) {
    letter = static_cast<uint8_t>(letters.front());
    return;
  }
  const int n = static_cast<int>(letters.size());
  const int next = (static_cast<int>(at) + (forward ? 1 : n - 1)) % n;
  letter = static_cast<uint8_t>(letters[static_cast<std::size_t>(next)]);
}

CellEffect StepSign(LineCells& line, int cell) {
  uint8_t& sign = line[cell];
  if (sign == code::kMinus) {
    sign = code::kPlus;
  } else if (sign == code::kPlus) {
    if (cell < kLineCells && line[cell + 1] == code::kSegment)
      return CellEffect::kRefuseSegmentMinus;
    sign = code::kMinus;
  }
  return CellEffect::kNone;
}

// The same distance on the other side of the focus (or of the word's edge); a location that
// the cells could not hold there (0 is an empty cell) stays.
void MirrorLocation(uint8_t& value) {
  const auto mirrored = static_cast<uint8_t>(2 * code::kLocationBase - value);
  if (mirrored != 0) value = mirrored;
}

bool OnMinusSide(uint8_t value) {
  return code::LocationOffset(value) < 0;
}

bool IsDigit(uint8_t ch, int last) {
  return ch >= '0' && ch <= '0' + last;
}

CellEffect TypeDigit(uint8_t& c, CellHolds holds, bool ifLine, uint8_t ch) {
  if (!ifLine) return CellEffect::kNone;
  const int digit = ch - '0';
  if (holds == CellHolds::kCount) c = code::Count(digit);
  if (holds == CellHolds::kLocationValue && IsDigit(ch, kFarthestLocation))
    c = code::LocationValue(OnMinusSide(c) ? -digit : digit);
  return CellEffect::kNone;
}

}  // namespace

int FeatureCount(const Alphabet& alphabet) {
  return std::clamp(alphabet.featmax, 0, kMaxFeatures);
}

int FeatureIndexOfCell(uint8_t cell) {
  return code::FeatureIndex(IsMinusSearch(cell) ? static_cast<uint8_t>(cell - kMinusFeatureCell)
                                                : cell);
}

uint8_t FeatureCellFor(uint8_t previousCell, int index) {
  const uint8_t feature = code::Feature(index);
  return IsMinusSearch(previousCell) ? static_cast<uint8_t>(feature + kMinusFeatureCell) : feature;
}

CellEffect StepCell(LineCells& line, int cell, bool forward, const Alphabet& alphabet) {
  const int featmax = FeatureCount(alphabet);
  const CellHolds holds = WhatCellHolds(line, cell);
  if (holds == CellHolds::kNothing) return CellEffect::kNone;
  uint8_t& c = line[cell];
  switch (holds) {
    case CellHolds::kLabel:
      return CellEffect::kShowProse;
    case CellHolds::kLetter:
      StepLetter(c, alphabet.LetterString.view(), forward);
      break;
    case CellHolds::kSearchSign:
      FlipSearchSign(line, cell);
      break;
    case CellHolds::kFeature: {
      const FeatureRange range = FeatureRangeOf(line);
      c = code::Feature(
          StepThrough(code::FeatureIndex(c), range.low, featmax, forward, range.skip));
      break;
    }
    case CellHolds::kSearchFeature:
      c = FeatureCellFor(c, StepThrough(FeatureIndexOfCell(c), 0, featmax, forward));
      break;
    case CellHolds::kLocationValue:
      c = StepCode(c, code::LocationValue(kNearestLocation), code::LocationValue(kFarthestLocation),
                   forward, line[cell - 1] == code::kWordPosition ? code::kLocationBase : kNoSkip);
      break;
    case CellHolds::kRelation:
      c = StepCode(c, code::kEqual, code::kNotEqual, forward);
      break;
    case CellHolds::kConjunction:
      c = StepCode(c, code::kAnd, code::kOr, forward);
      break;
    case CellHolds::kComparison:
      c = StepCode(c, code::kLess, code::kGreater, true);  // one way round with either key
      break;
    case CellHolds::kCount:
      c = StepCode(c, code::Count(0), code::Count(kLastCountStep), forward);
      break;
    case CellHolds::kSign:
      return StepSign(line, cell);
    default:
      break;
  }
  return CellEffect::kNone;
}

CellEffect TabStep(RuleLineState& state, const Alphabet& alphabet) {
  LineCells* row = MutableCursorRow(state);
  if (row == nullptr) return CellEffect::kNone;
  LineCells& line = *row;
  const bool ifLine = InIfPart(state);
  int& cell = state.CursorCell;
  CellHolds holds = WhatCellHolds(line, cell);
  if (!ifLine && holds == CellHolds::kLetter) return CellEffect::kChooseLetter;
  if (holds == CellHolds::kSearchSign && cell < kLineCells) holds = WhatCellHolds(line, ++cell);
  // The last step of a location's types: a search becomes word-position again.
  if (holds == CellHolds::kSearchFeature) {
    line[cell - 1] = code::kWordPosition;
    line[cell] = code::LocationValue(1);
    return CellEffect::kNone;
  }
  if (holds == CellHolds::kFeature) return CellEffect::kChooseFeature;
  // A Branching-type line's kind is refused there, with its box: its branches would be left
  // without a parent.
  if (holds == CellHolds::kLabel || (holds == CellHolds::kGlosstype && !IsHiddenCell(line, cell)))
    return CellEffect::kNextLineKind;
  if (holds == CellHolds::kLocationValue &&
      (ifLine || std::abs(code::LocationOffset(line[cell])) <= kThenTypeReach)) {
    CycleLocationType(line, cell, ifLine, FeatureCount(alphabet));
    return CellEffect::kNone;
  }
  if (ifLine && holds == CellHolds::kLabelRef) {
    const cells::BranchingCells& at = cells::kBranching;
    std::swap(line[at.refA], line[at.refB]);
    cell = cell == at.refA ? at.refB : at.refA;
    return CellEffect::kNone;
  }
  state.StepForward = true;
  return StepCell(line, cell, true, alphabet);
}

CellEffect ShiftTabStep(const RuleLineState& state) {
  const LineCells* row = CursorRow(state);
  if (row == nullptr || WhatCellHolds(*row, state.CursorCell) != CellHolds::kSearchFeature)
    return CellEffect::kNone;
  return CellEffect::kChooseFeature;
}

CellEffect TypeOnCell(LineCells& line, int cell, bool ifLine, uint8_t ch) {
  const CellHolds holds = WhatCellHolds(line, cell);
  if (holds == CellHolds::kNothing) return CellEffect::kNone;
  uint8_t& c = line[cell];
  if (IsDigit(ch, 9)) return TypeDigit(c, holds, ifLine, ch);
  switch (ch) {
    case '<':
    case ',':
      if (holds == CellHolds::kComparison) c = code::kLess;
      break;
    case '>':
    case '.':
      if (holds == CellHolds::kComparison) c = code::kGreater;
      break;
    case '=':
      if (holds == CellHolds::kComparison) c = code::kEqualTo;
      if (holds == CellHolds::kRelation) c = code::kEqual;
      [[fallthrough]];
    case '+':
      if (holds == CellHolds::kLabelRef) return CellEffect::kMoveBranchDown;
      if (holds == CellHolds::kLocationValue && OnMinusSide(c)) MirrorLocation(c);
      break;
    case '-':
      if (holds == CellHolds::kLabelRef) return CellEffect::kMoveBranchUp;
      if (holds == CellHolds::kLocationValue) MirrorLocation(c);
      if (holds == CellHolds::kSign && (c == code::kPlus || c == code::kMinus))
        c = c == code::kPlus ? code::kMinus : code::kPlus;
      if (holds == CellHolds::kSearchSign) FlipSearchSign(line, cell);
      break;
    default:
      if (holds == CellHolds::kLetter && ch >= 'a' && ch <= 'z') c = ch;
      break;
  }
  return CellEffect::kNone;
}

}  // namespace kirvo
