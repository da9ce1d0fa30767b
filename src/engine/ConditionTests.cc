#include "engine/ConditionTests.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/Location.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

constexpr uint32_t LabelBit(uint8_t label) {
  return 1u << label;
}

// Bit p of the result is bit p + d of the mask.
inline uint32_t Shifted(uint32_t mask, int d) {
  if (static_cast<unsigned>(d + 31) > 62u) return 0;  // lands outside every word
  return d >= 0 ? mask >> d : mask << -d;
}

int FixedPosition(const PreparedLocation& location, int length) {
  return location.value >= 1 ? location.value : length + 1 + location.value;
}

// A location other than a search, for the word as it is: for every focus at once, where it
// falls. Applied to a plane it gives the foci whose location has plus there.
class Selector {
 public:
  Selector(const PreparedLocation& location, int length) {
    if (location.type == code::kRelative) {
      shift_ = location.value;
    } else if (location.type == code::kWordPosition) {
      const int q = FixedPosition(location, length);
      fixed_ = q >= 1 && q <= MaxWordLength ? q : kNone;
    } else {
      fixed_ = kNone;
    }
  }
  uint32_t operator()(uint32_t plane) const {
    if (fixed_ == kRelative) return Shifted(plane, shift_);
    if (fixed_ == kNone) return 0;
    return 0u - ((plane >> fixed_) & 1u);  // every focus, or none
  }

 private:
  static constexpr int kRelative = -1, kNone = -2;
  int shift_ = 0;
  int fixed_ = kRelative;
};

// Positions from..to, 1 <= from <= to <= 30.
uint32_t Range(int from, int to) {
  return ((SegmentWord::Bit(to) << 1) - 1u) & ~(SegmentWord::Bit(from) - 1u);
}

bool Compare(uint8_t comparison, int count, int n) {
  switch (comparison) {
    case code::kLess:
      return count < n;
    case code::kEqualTo:
      return count == n;
    default:
      return count > n;
  }
}

// Without the processor's own instruction std::popcount becomes a library call, which
// costs more than this.
int CountBits(uint32_t x) {
#if defined(__POPCNT__)
  return std::popcount(x);
#else
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((x * 0x01010101u) >> 24);
#endif
}

// A count for every focus at once: slice i holds bit i of each focus's count. A window
// inside a word of 30 segments counts at most 30.
struct SlicedCount {
  std::array<uint32_t, 5> slice{};

  void Add(uint32_t ones) {
    for (uint32_t& s : slice) {
      const uint32_t carry = s & ones;
      s ^= ones;
      ones = carry;
      if (ones == 0) break;
    }
  }
  // The foci whose count compares with n as the comparison code says.
  uint32_t Compared(uint8_t comparison, int n) const {
    uint32_t less = 0, equal = ~0u;
    if (n < 0) {
      equal = 0;
    } else if (n >= 32) {
      less = ~0u;
      equal = 0;
    } else {
      for (int i = static_cast<int>(slice.size()) - 1; i >= 0; --i) {
        const uint32_t bit = ((n >> i) & 1) != 0 ? ~0u : 0u;
        less |= equal & ~slice[i] & bit;
        equal &= ~(slice[i] ^ bit);
      }
    }
    switch (comparison) {
      case code::kLess:
        return less;
      case code::kEqualTo:
        return equal;
      default:
        return ~(less | equal);
    }
  }
};

}  // namespace

// ---- Guard-free rules: many foci at once

uint32_t ConditionTests::Where(const PreparedRule& rule, int index, uint32_t candidates) {
  const IfLine& line = rules_.If(rule.firstIf + static_cast<uint32_t>(index));
  switch (line.kind) {
    case IfKind::kConstant:
      return line.flatCount != 0 ? FlatWhere(line, candidates) : ConstantWhere(line, candidates);
    case IfKind::kAlpha:
      return AlphaWhere(line, candidates);
    case IfKind::kCount:
      return CountWhere(line, candidates);
    case IfKind::kBranching: {
      // A reference to a line that has no result yet reads false.
      const uint32_t a = line.lineA >= 0 ? Where(rule, line.lineA, candidates) : 0u;
      if (line.conjunction == code::kAnd) {
        return a != 0 && line.lineB >= 0 ? Where(rule, line.lineB, a) : 0u;
      }
      const uint32_t rest = candidates & ~a;
      return rest != 0 && line.lineB >= 0 ? a | Where(rule, line.lineB, rest) : a;
    }
  }
  return 0;
}

uint32_t ConditionTests::SearchedAt(uint32_t positions, const PreparedLocation& search,
                                    uint32_t candidates) {
  // A search starts from the focus itself, so it is resolved focus by focus.
  uint32_t found = 0;
  for (uint32_t c = candidates; c != 0; c &= c - 1) {
    const int focus = std::countr_zero(c);
    const int p = findloc(search, word_, focus, SearchDirection::kRightward, messages_);
    if (p >= 1 && p <= MaxWordLength && ((positions >> p) & 1u) != 0)
      found |= SegmentWord::Bit(focus);
  }
  return found;
}

uint32_t ConditionTests::ConstantWhere(const IfLine& line, uint32_t candidates) {
  const uint32_t inside = word_.InsideMask();
  uint32_t holds = candidates;
  for (uint32_t g = 0; g < line.groupCount && holds != 0; ++g) {
    const ConstantGroup& group = rules_.Group(line.firstGroup + g);
    if (group.never) return 0;
    uint32_t positions = inside;
    for (uint32_t m = group.mask; m != 0; m &= m - 1) {
      const int plane = std::countr_zero(m);
      positions &= ((group.want >> plane) & 1u) != 0 ? word_.planes[plane] : ~word_.planes[plane];
    }
    if (group.location.type == code::kSearch) {
      holds = SearchedAt(positions, group.location, holds);
    } else {
      holds &= Selector(group.location, word_.length)(positions);
    }
  }
  return holds;
}

uint32_t ConditionTests::AlphaWhere(const IfLine& line, uint32_t candidates) {
  const PreparedLocation& la = line.locationA;
  const PreparedLocation& lb = line.locationB;
  if (la.type == code::kSearch || lb.type == code::kSearch) {
    uint32_t holds = 0;
    for (uint32_t c = candidates; c != 0; c &= c - 1) {
      const int focus = std::countr_zero(c);
      if (vartes(line, focus)) holds |= SegmentWord::Bit(focus);
    }
    return holds;
  }
  const Selector a(la, word_.length), b(lb, word_.length);
  const uint32_t inside = word_.InsideMask();
  const uint32_t both = candidates & a(inside) & b(inside);
  if (both == 0) return 0;
  uint32_t differ = 0;
  if (line.allA) {
    const int end = kFirstFeaturePlane + rules_.alphabet().featmax();
    if (la.type == code::kRelative && lb.type == code::kRelative) {
      for (int plane = kFirstFeaturePlane; plane < end; ++plane)
        differ |= Shifted(word_.planes[plane], la.value) ^ Shifted(word_.planes[plane], lb.value);
    } else {
      for (int plane = kFirstFeaturePlane; plane < end; ++plane)
        differ |= a(word_.planes[plane]) ^ b(word_.planes[plane]);
    }
  } else {
    // Feature B = ALL with an ordinary feature A reads the ALL value of segment B like any
    // other value: minus unless a rule has set it.
    auto plane = [&](int p) { return p >= 0 ? word_.planes[p] : 0u; };
    differ = a(plane(line.planeA)) ^ b(plane(line.planeB));
  }
  return line.relation == code::kEqual ? both & ~differ : both & differ;
}

namespace {

enum class BoundKind { kRelative, kPosition, kSearch, kNowhere };

// The counts for which a guard-free Count-type line holds, lowest to highest; a count never
// exceeds the word's 30 segments.
struct CountRange {
  int lowest, highest;
};
CountRange CountsThatHold(const IfLine& line) {
  switch (line.relation) {
    case code::kLess:
      return {0, line.count - 1};
    case code::kGreater:
      return {line.count + 1, MaxWordLength};
    default:
      return {line.count, line.count};
  }
}

BoundKind KindOf(const PreparedLocation& location) {
  switch (location.type) {
    case code::kRelative:
      return BoundKind::kRelative;
    case code::kWordPosition:
      return BoundKind::kPosition;
    case code::kSearch:
      return BoundKind::kSearch;
    default:
      return BoundKind::kNowhere;
  }
}

// Counts focus by focus, with each bound's kind fixed at compile time and everything that
// does not depend on the focus worked out once: FROM searches leftward, TO rightward.
template <BoundKind kFrom, BoundKind kTo>
uint32_t CountEach(const IfLine& line, const SegmentWord& word, uint32_t candidates) {
  const int length = word.length;
  const PreparedLocation& la = line.locationA;
  const PreparedLocation& lb = line.locationB;
  // Guard-free lines have plus or minus search signs.
  const uint32_t fromSearched =
      kFrom == BoundKind::kSearch ? PositionsWith(word, la.searchPlane, la.searchPlus) : 0u;
  const uint32_t toSearched =
      kTo == BoundKind::kSearch ? PositionsWith(word, lb.searchPlane, lb.searchPlus) : 0u;
  const int fixedFrom = kFrom == BoundKind::kPosition ? FixedPosition(la, length) : 0;
  const int fixedTo = kTo == BoundKind::kPosition ? FixedPosition(lb, length) : 0;
  const uint32_t values = PositionsWith(word, line.planeA, line.plus);
  const auto [lowest, highest] = CountsThatHold(line);
  uint32_t holds = 0;
  for (uint32_t c = candidates; c != 0; c &= c - 1) {
    const int focus = std::countr_zero(c);
    int first, last;
    if constexpr (kFrom == BoundKind::kRelative) first = focus + la.value;
    if constexpr (kFrom == BoundKind::kPosition) first = fixedFrom;
    if constexpr (kFrom == BoundKind::kSearch) {
      const uint32_t left = fromSearched & (SegmentWord::Bit(focus) - 1u);
      first = left == 0 ? 0 : 31 - std::countl_zero(left);
    }
    if constexpr (kTo == BoundKind::kRelative) last = focus + lb.value;
    if constexpr (kTo == BoundKind::kPosition) last = fixedTo;
    if constexpr (kTo == BoundKind::kSearch) {
      const uint32_t right = toSearched & ~((SegmentWord::Bit(focus) << 1) - 1u);
      last = right == 0 ? length + 1 : std::countr_zero(right);
    }
    // A bound that finds nothing makes the line false; it is not a count of zero.
    if (first < 1 || first > length || last < 1 || last > length) continue;
    int count = 0;
    if (last >= first)
      count = line.allA ? last - first + 1 : CountBits(values & Range(first, last));
    if (count >= lowest && count <= highest) holds |= SegmentWord::Bit(focus);
  }
  return holds;
}

template <BoundKind kFrom>
uint32_t CountEachTo(const IfLine& line, const SegmentWord& word, uint32_t candidates) {
  switch (KindOf(line.locationB)) {
    case BoundKind::kRelative:
      return CountEach<kFrom, BoundKind::kRelative>(line, word, candidates);
    case BoundKind::kPosition:
      return CountEach<kFrom, BoundKind::kPosition>(line, word, candidates);
    case BoundKind::kSearch:
      return CountEach<kFrom, BoundKind::kSearch>(line, word, candidates);
    default:
      return 0;
  }
}

}  // namespace

uint32_t ConditionTests::CountWhere(const IfLine& line, uint32_t candidates) {
  const PreparedLocation& la = line.locationA;
  const PreparedLocation& lb = line.locationB;
  if (la.type == code::kRelative && lb.type == code::kRelative) {
    // A window that moves with the focus: the count at every focus is a sum of shifted
    // planes.
    const int from = la.value, to = lb.value;
    const uint32_t inside = word_.InsideMask();
    const uint32_t both = candidates & Shifted(inside, from) & Shifted(inside, to);
    if (both == 0) return 0;
    if (from > to) return Compare(line.relation, 0, line.count) ? both : 0u;
    if (line.allA) return Compare(line.relation, to - from + 1, line.count) ? both : 0u;
    const uint32_t values = PositionsWith(word_, line.planeA, line.plus);
    SlicedCount count;
    for (int d = from; d <= to; ++d) count.Add(Shifted(values, d));
    return both & count.Compared(line.relation, line.count);
  }
  if (la.type == code::kWordPosition && lb.type == code::kWordPosition) {
    // Both bounds fixed: one count for every focus.
    const int from = FixedPosition(la, word_.length), to = FixedPosition(lb, word_.length);
    if (!word_.Inside(from) || !word_.Inside(to)) return 0;
    int count = 0;
    if (to >= from) {
      count = line.allA ? to - from + 1
                        : CountBits(PositionsWith(word_, line.planeA, line.plus) & Range(from, to));
    }
    return Compare(line.relation, count, line.count) ? candidates : 0u;
  }
  if (line.allA && ((la.type == code::kWordPosition && lb.type == code::kRelative) ||
                    (la.type == code::kRelative && lb.type == code::kWordPosition))) {
    return SegmentsToEdgeWhere(line, candidates);
  }
  switch (KindOf(la)) {
    case BoundKind::kRelative:
      return CountEachTo<BoundKind::kRelative>(line, word_, candidates);
    case BoundKind::kPosition:
      return CountEachTo<BoundKind::kPosition>(line, word_, candidates);
    case BoundKind::kSearch:
      return CountEachTo<BoundKind::kSearch>(line, word_, candidates);
    default:
      return 0;
  }
}

uint32_t ConditionTests::SegmentsToEdgeWhere(const IfLine& line, uint32_t candidates) {
  // The word-edge forms: COUNT +segment(1)(*) and COUNT +segment(*)(-1) and their kin. One
  // bound is fixed and the other moves with the focus, so the count grows or shrinks by one
  // from focus to focus, and the foci whose count compares as asked form a range.
  const bool fromFixed = line.locationA.type == code::kWordPosition;
  const PreparedLocation& fixed = fromFixed ? line.locationA : line.locationB;
  const PreparedLocation& moving = fromFixed ? line.locationB : line.locationA;
  const int q = FixedPosition(fixed, word_.length);
  if (!word_.Inside(q)) return 0;
  const uint32_t inside = candidates & Shifted(word_.InsideMask(), moving.value);
  const auto [lowest, highest] = CountsThatHold(line);
  if (highest < lowest || highest < 0) return 0;
  // Bits lo..hi of the foci, whatever lo and hi are.
  auto foci = [](int lo, int hi) -> uint32_t {
    lo = std::max(lo, 0);
    hi = std::min(hi, 31);
    if (lo > hi) return 0;
    const uint32_t upTo = hi == 31 ? ~0u : (1u << (hi + 1)) - 1u;
    return upTo & ~((1u << lo) - 1u);
  };
  uint32_t holds;
  if (fromFixed) {
    // count = focus + d - q + 1, or 0 where the moving bound lies before q.
    const int c = q - moving.value - 1;
    holds = foci(c + std::max(lowest, 1), c + highest);
    if (lowest <= 0) holds |= foci(0, c);
  } else {
    // count = q - focus - d + 1, or 0 where the moving bound lies after q.
    const int c = q - moving.value + 1;
    holds = foci(c - highest, c - std::max(lowest, 1));
    if (lowest <= 0) holds |= foci(c, 31);
  }
  return holds & inside;
}

// ---- Focus by focus, line by line

bool ConditionTests::TestDistributor(const PreparedRule& rule, int focus) {
  if (!rule.ordered) return HoldsWhere(rule, SegmentWord::Bit(focus)) != 0;

  // The 26 line results, cleared for every evaluation so that nothing carries over from one
  // focus or one rule to the next.
  uint32_t results = 0;
  for (uint32_t i = 0; i < rule.ifCount; ++i) {
    const IfLine& line = rules_.If(rule.firstIf + i);
    bool holds = false;
    switch (line.kind) {
      case IfKind::kConstant:
        holds = contes(line, focus);
        break;
      case IfKind::kAlpha:
        holds = vartes(line, focus);
        break;
      case IfKind::kCount:
        holds = countes(line, focus);
        break;
      case IfKind::kBranching:
        holds = brantes(line, results);
        break;
    }
    // A label outside A..Z has no place to keep its result.
    if (code::IsIfLabel(line.label)) {
      if (holds) {
        results |= LabelBit(line.label);
      } else {
        results &= ~LabelBit(line.label);
      }
    }
  }
  if (rule.ifEndsUnknown) messages_.IfGlosstype(rule.ifUnknownGlosstype);
  return (results & LabelBit(code::IfLabel('A'))) != 0;
}

bool ConditionTests::contes(const IfLine& line, int focus) {
  // Every item is evaluated, even after one has failed, so that each guard is shown.
  bool holds = true;
  for (uint32_t i = 0; i < line.itemCount; ++i) {
    const ConstantItem& item = rules_.IfItem(line.firstItem + i);
    bool itemHolds = true;
    if (item.plane < 0) {
      messages_.ConstantFeature(item.featureCode);
      itemHolds = false;
    }
    const int p = findloc(item.location, word_, focus, SearchDirection::kRightward, messages_);
    itemHolds = itemHolds && word_.Inside(p) && Has(p, item.plane, item.plus);
    holds = holds && itemHolds;
  }
  return holds;
}

bool ConditionTests::vartes(const IfLine& line, int focus) {
  const int a = findloc(line.locationA, word_, focus, SearchDirection::kRightward, messages_);
  const int b = findloc(line.locationB, word_, focus, SearchDirection::kRightward, messages_);
  if (!word_.Inside(a) || !word_.Inside(b)) return false;
  bool equal = true;
  if (line.allA) {
    const int end = kFirstFeaturePlane + rules_.alphabet().featmax();
    for (int plane = kFirstFeaturePlane; plane < end; ++plane)
      equal = equal && Has(a, plane, true) == Has(b, plane, true);
  } else {
    equal = Has(a, line.planeA, true) == Has(b, line.planeB, true);
  }
  if (line.relation == code::kEqual) return equal;
  if (line.relation == code::kNotEqual) return !equal;
  messages_.VartesRelation();
  return false;
}

bool ConditionTests::countes(const IfLine& line, int focus) {
  const bool signFaulty = line.signCode != code::kPlus && line.signCode != code::kMinus;
  if (signFaulty) messages_.CountSign();
  const int from = findloc(line.locationA, word_, focus, SearchDirection::kLeftward, messages_);
  const int to = findloc(line.locationB, word_, focus, SearchDirection::kRightward, messages_);
  // A bound that finds nothing makes the line false; it is not a count of zero.
  if (!word_.Inside(from) || !word_.Inside(to)) return false;
  int count = 0;
  for (int p = from; p <= to; ++p) count += line.allA || Has(p, line.planeA, line.plus) ? 1 : 0;
  if (line.relation < code::kLess || line.relation > code::kGreater) {
    messages_.CountComparison();
    return false;
  }
  return Compare(line.relation, count, line.count) && !signFaulty;
}

bool ConditionTests::brantes(const IfLine& line, uint32_t results) {
  // A line not evaluated yet has no stored result and counts as false.
  const bool a = code::IsIfLabel(line.labelA) && (results & LabelBit(line.labelA)) != 0;
  const bool b = code::IsIfLabel(line.labelB) && (results & LabelBit(line.labelB)) != 0;
  if (line.conjunction == code::kAnd) return a && b;
  if (line.conjunction == code::kOr) return a || b;
  messages_.BranchingConjunction();
  return false;
}

}  // namespace kirvo
