/*
 * Turns the location, feature and sign codes of a rule line into English fragments for a caller to
 * join. Position codes are reduced to a signed count, negative from the word's end or to the left
 * of the focus, and then worded. Feature codes pass one name check, so both quoting functions
 * agree on what is unknown.
 */
#include "prose/Phrases.h"

#include <algorithm>

#include "model/LineTables.h"
#include "model/TokenCodes.h"

namespace kirvo::prose {

namespace {

// A location value is 60 + n; a hand-written file may hold any byte, which only falls
// outside the spelled-out range.
int Offset(uint8_t value) {
  return static_cast<int>(value) - code::kLocationBase;
}

// A value of 58 arrives as 58 - 60 = -2 and gives "second-from-last "; 55 arrives as -5 and gives
// "5th-from-last ". Zero and counts beyond 6 give no word.
std::string Ordinal(int n) {
  switch (n) {
    case 1:
      return "initial ";
    case 2:
      return "second ";
    case 3:
      return "third ";
    case -1:
      return "final ";
    case -2:
      return "second-from-last ";
    case -3:
      return "third-from-last ";
    default:
      break;
  }
  if (n >= 4 && n <= 6) return std::to_string(n) + "th ";
  if (n >= -6 && n <= -4) return std::to_string(-n) + "th-from-last ";
  return {};
}

// Zero gives an empty piece, which leaves RelativePhrase with the focus segment itself.
std::string RelativePiece(int n) {
  switch (n) {
    case -1:
      return "the segment immediately preceding ";
    case -2:
      return "the second segment to the left of ";
    case -3:
      return "the third segment to the left of ";
    case 1:
      return "the segment immediately following ";
    case 2:
      return "the second segment following ";
    case 3:
      return "the third segment following ";
    default:
      break;
  }
  if (n >= -9 && n <= -4) return "the " + std::to_string(-n) + "th segment to the left of ";
  if (n >= 4 && n <= 9) return "the " + std::to_string(n) + "th segment following ";
  return {};
}

// Features -2 (all), -1 (segment), 0 (mark) and the alphabet's own have names; a code past
// the alphabet's last feature names nothing, whatever an older alphabet left in its entry.
bool HasName(uint8_t featureCode, const Alphabet& alphabet) {
  const int index = code::FeatureIndex(featureCode);
  // The clamp bounds an odd featmax by the table size; with a negative one the three built-in
  // features still have names.
  return index >= -2 && index <= std::clamp(alphabet.featmax, 0, kMaxFeatures);
}

}  // namespace

std::string WordPositionPhrase(uint8_t value) {
  return "the word's " + Ordinal(Offset(value)) + "segment ";
}

std::string RelativePhrase(uint8_t value) {
  return RelativePiece(Offset(value)) + "the focus segment ";
}

std::string SearchPhrase(uint8_t value, SearchEnd end, const Alphabet& alphabet) {
  // The sign is folded into the number, so it is split off here: QuotedFeature wants the plain
  // code and the sign apart.
  const bool minus = value >= code::kFeatureBase + kMinusFeatureCell;
  const auto feature = static_cast<uint8_t>(minus ? value - kMinusFeatureCell : value);
  std::string s = "the first ";
  s += QuotedFeature(minus ? code::kMinus : code::kPlus, feature, alphabet);
  s += end == SearchEnd::kFrom ? " segment to the left of the focus segment "
                               : " segment following the focus segment ";
  return s;
}

std::string LocationPhrase(uint8_t locType, uint8_t value) {
  if (locType == code::kWordPosition) return WordPositionPhrase(value);
  if (locType == code::kRelative) return RelativePhrase(value);
  return {};
}

std::string QuotedName(uint8_t featureCode, const Alphabet& alphabet) {
  if (!HasName(featureCode, alphabet))
    return "(unknown feature code " + std::to_string(featureCode) + ")";
  return "\"" + std::string(alphabet.FeatureName(code::FeatureIndex(featureCode)).view()) + "\"";
}

std::string QuotedFeature(uint8_t sign, uint8_t featureCode, const Alphabet& alphabet) {
  std::string s = QuotedName(featureCode, alphabet);
  // Position 1 is just after the opening quote. The text for an unknown code has no such quote and
  // must stay unchanged.
  if (sign == code::kMinus && HasName(featureCode, alphabet)) s.insert(1, "non-");
  return s;
}

}  // namespace kirvo::prose
