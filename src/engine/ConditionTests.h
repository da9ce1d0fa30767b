#pragma once
// The condition tests: whether a rule's IF-part holds at a focus of the working word. The
// value of the IF-part is the result stored for line A; other lines count only through the
// Branching-type lines that line A reaches.
//
// A rule whose lines can draw no guard message is pure, and is tested at many foci at once:
// HoldsWhere answers for a whole set of foci with mask operations on the word's planes,
// evaluating only the lines that line A depends on. A rule that can draw a guard is evaluated
// focus by focus, line by line in list order, so that its messages come exactly as the codes
// give them.
//
// After a guard message the evaluation goes on with the codes as read, and the line that drew
// it does not hold: a faulty feature code fails its item, a faulty search sign finds no
// segment, a faulty relation, comparison, COUNT sign or conjunction makes the line false.
// A relation or comparison is checked when the line comes to compare, that is when both of
// its locations lie inside the word; every other code is checked as it is read.
#include <cstdint>

#include "engine/EngineMessages.h"
#include "engine/PreparedRules.h"
#include "engine/Segment.h"
#include "model/TokenCodes.h"

namespace kirvo {

class ConditionTests {
 public:
  ConditionTests(const PreparedRules& rules, const SegmentWord& word, EngineMessages& messages)
      : rules_(rules), word_(word), messages_(messages) {}

  bool TestDistributor(const PreparedRule& rule, int focus);
  // Guard-free rules only: the foci among candidates (bits 1..30) at which the IF-part holds.
  // Inline, with the commonest line of all, since it runs for every rule at every word.
  uint32_t HoldsWhere(const PreparedRule& rule, uint32_t candidates) {
    if (rule.root < 0) return 0;
    const IfLine& line = rules_.If(rule.firstIf + static_cast<uint32_t>(rule.root));
    if (line.flatCount != 0) return FlatWhere(line, candidates);
    if (rule.flatFirst) {
      // "A: B and C" (or "or"), the commonest IF-part after one line.
      const uint32_t a = FlatWhere(rules_.If(rule.firstIf + line.lineA), candidates);
      if (line.conjunction == code::kAnd) return a != 0 ? Second(rule, line, a) : 0u;
      const uint32_t rest = candidates & ~a;
      return rest != 0 ? a | Second(rule, line, rest) : a;
    }
    return Where(rule, rule.root, candidates);
  }

 private:
  uint32_t FlatWhere(const IfLine& line, uint32_t candidates) const {
    const uint32_t inside = word_.InsideMask();
    uint32_t holds = candidates;
    int i = 0;
    for (; i < line.flatRelative; ++i) {
      const FlatItem& item = line.flat[i];
      holds &= (((word_.planes[item.plane] ^ item.flip) & inside) >> item.right) << item.left;
    }
    for (; i < line.flatCount && holds != 0; ++i) {
      const FlatItem& item = line.flat[i];
      const int q = item.position >= 1 ? item.position : word_.length + 1 + item.position;
      if (q < 1 || q > MaxWordLength) return 0;
      if ((((word_.planes[item.plane] ^ item.flip) & inside) >> q & 1u) == 0) return 0;
    }
    return holds;
  }
  // The second line of a Branching-type line, among candidates; none when it has no line.
  uint32_t Second(const PreparedRule& rule, const IfLine& line, uint32_t candidates) {
    if (line.lineB < 0) return 0;
    const IfLine& b = rules_.If(rule.firstIf + line.lineB);
    return b.flatCount != 0 ? FlatWhere(b, candidates) : Where(rule, line.lineB, candidates);
  }
  uint32_t Where(const PreparedRule& rule, int index, uint32_t candidates);
  uint32_t ConstantWhere(const IfLine& line, uint32_t candidates);
  uint32_t AlphaWhere(const IfLine& line, uint32_t candidates);
  uint32_t CountWhere(const IfLine& line, uint32_t candidates);
  uint32_t SegmentsToEdgeWhere(const IfLine& line, uint32_t candidates);
  // The foci among candidates whose rightward search falls on one of the positions.
  uint32_t SearchedAt(uint32_t positions, const PreparedLocation& search, uint32_t candidates);

  bool contes(const IfLine& line, int focus);
  bool vartes(const IfLine& line, int focus);
  bool countes(const IfLine& line, int focus);
  bool brantes(const IfLine& line, uint32_t results);

  // position 1..30.
  bool Has(int position, int plane, bool plus) const {
    const bool value = plane >= 0 && ((word_.planes[plane] >> position) & 1u) != 0;
    return value == plus;
  }

  const PreparedRules& rules_;
  const SegmentWord& word_;
  EngineMessages& messages_;
};

}  // namespace kirvo
