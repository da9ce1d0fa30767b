/*
 * Picks the help topic for the highlighted cell, first by where the cell stands and then by its
 * code. The tests run in order and the first match wins, so the place tests must stay ahead of the
 * code tests. ContextHelp stores a topic found here in Session.HelpPage before it shows the help.
 */
#include "editors/makeup/RuleLineHelp.h"

#include "model/TokenCodes.h"

namespace kirvo {

namespace {

constexpr int kRuleNameTopic = 25;
constexpr int kFeatureTopic = 27;
constexpr int kLocationTopic = 28;
constexpr int kSymbolTopic = 29;
constexpr int kKindWordTopic = 30;
constexpr int kReferenceTopic = 31;
constexpr int kCountTopic = 38;

// The label's topic depends on the line's kind, not on the label itself; a glosstype outside these
// cases has no topic.
std::optional<int> LabelTopic(uint8_t glosstype) {
  switch (glosstype) {
    case code::kConstant:
      return 26;
    case code::kAlpha:
      return 32;
    case code::kCount:
      return 33;
    case code::kBranching:
      return 34;
    case code::kInsert:
      return 35;
    case code::kDelete:
      return 36;
    case code::kSwap:
      return 37;
    default:
      return std::nullopt;
  }
}

bool InRange(uint8_t c, int low, int high) {
  return c >= low && c <= high;
}

}  // namespace

std::optional<int> HelpTopicForCell(const RuleLineState& s) {
  const LineCells* row = CursorRow(s);
  // Must precede the null test: the rule-name line has no row either, yet it has a topic.
  if (s.CursorLine == 1) return kRuleNameTopic;
  if (row == nullptr) return std::nullopt;
  const LineCells& line = *row;
  const int cell = s.CursorCell;
  if (cell == cells::kLabel) return LabelTopic(line[cells::kGlosstype]);
  // Chosen by place where a code alone would mislead: the letter to insert may have any
  // code (e is 101, a count's code).
  if (line[cells::kGlosstype] == code::kInsert && cell == cells::kInsert.letter)
    return LabelTopic(code::kInsert);
  const uint8_t c = line[cell];
  // A minus feature's cell is its feature code plus kMinusFeatureCell, so the offset comes off
  // before the same test. The difference is an int; the cast wraps a negative one into 0 to 255.
  if (code::IsFeature(c) || code::IsFeature(static_cast<uint8_t>(c - kMinusFeatureCell)))
    return kFeatureTopic;
  if (InRange(c, 54, 66)) return kLocationTopic;
  if (c == code::kEqual || c == code::kNotEqual || c == code::kAnd || c == code::kOr ||
      InRange(c, code::kLess, code::kGreater) || c == code::kPlus || c == code::kMinus)
    return kSymbolTopic;
  // Takes in all codes from kInsert to kSwap, so it rests on their numeric order.
  if (c == code::kCount || InRange(c, code::kInsert, code::kSwap)) return kKindWordTopic;
  // IF-line labels count from 1, so the lowest reference is one above the base.
  if (InRange(c, code::kLabelRefBase + 1, code::kLabelRefBase + code::kLastIfLabel))
    return kReferenceTopic;
  if (InRange(c, code::kCountBase, code::kCountBase + 9)) return kCountTopic;
  return std::nullopt;
}

}  // namespace kirvo
