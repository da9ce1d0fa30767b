#pragma once
// The working word of a derivation: at most 30 segments, each with 26 plus/minus values
// indexed -2 (ALL), -1 (SEGMENT), 0 (MARK) and 1..23 (the alphabet's features).
//
// The word is held transposed: one 32-bit plane per value index, bit p standing for
// position p. A rule's IF-part can then be tested at every focus of the word at once (a
// relative location is a shift of a plane), which is what makes a derivation cheap: most
// rules hold nowhere, and finding that out costs a few mask operations instead of one
// evaluation per position. A single segment, as identification and description want it, is
// a bit mask of its 26 values (bit index + 2), gathered from the planes.
#include <array>
#include <cstdint>

#include "model/TokenCodes.h"

namespace kirvo {

inline constexpr int MaxWordLength = 30;
inline constexpr int kPlanes = 26;

// The plane (and the segment bit) of a value index; a rule's feature code minus 28.
constexpr int PlaneOf(int index) {
  return index + 2;
}
// -1 for a code that names no feature: such a value reads as minus and is never written.
constexpr int PlaneOfCode(uint8_t featureCode) {
  return code::IsFeature(featureCode) ? featureCode - code::kAll : -1;
}

constexpr uint32_t FeatureBit(int index) {
  return 1u << PlaneOf(index);
}
inline constexpr uint32_t kAllBit = FeatureBit(-2);
inline constexpr uint32_t kSegmentBit = FeatureBit(-1);
inline constexpr uint32_t kMarkBit = FeatureBit(0);
inline constexpr int kFirstFeaturePlane = PlaneOf(1);

// The segment bits of features 1..featmax: the values that identify a segment, decide
// whether a word changed and are copied by whole-segment operations.
constexpr uint32_t FeatureBits(int featmax) {
  return featmax <= 0 ? 0u : ((1u << featmax) - 1u) << kFirstFeaturePlane;
}

// One segment: bit index + 2 is plus.
struct Segment {
  uint32_t bits = 0;
  bool Value(int index) const { return (bits & FeatureBit(index)) != 0; }
  void Set(int index, bool plus) {
    if (plus) {
      bits |= FeatureBit(index);
    } else {
      bits &= ~FeatureBit(index);
    }
  }
  friend bool operator==(const Segment&, const Segment&) = default;
};

struct SegmentWord {
  int length = 0;
  std::array<uint32_t, kPlanes> planes{};

  static constexpr uint32_t Bit(int position) { return 1u << position; }
  // Bits 1..length.
  uint32_t InsideMask() const { return ((1u << (length + 1)) - 1u) & ~1u; }
  // Positions count from 1 (word-initial) to length (word-final).
  bool Inside(int position) const { return position >= 1 && position <= length; }

  // position 1..30.
  bool Value(int position, int index) const {
    return ((planes[PlaneOf(index)] >> position) & 1u) != 0;
  }
  void Set(int position, int index, bool plus) { SetPlane(position, PlaneOf(index), plus); }
  void SetPlane(int position, int plane, bool plus) {
    if (plus) {
      planes[plane] |= Bit(position);
    } else {
      planes[plane] &= ~Bit(position);
    }
  }
  // A copy, gathered from the planes; const so that changing it by mistake does not compile.
  const Segment At(int position) const {
    Segment s;
    for (int i = 0; i < kPlanes; ++i) s.bits |= ((planes[i] >> position) & 1u) << i;
    return s;
  }
  void Put(int position, Segment s) {
    for (int i = 0; i < kPlanes; ++i) SetPlane(position, i, ((s.bits >> i) & 1u) != 0);
  }
};

// Same length and the same values of features 1..featmax in every segment; MARK, SEGMENT and
// ALL take no part, so a rule that only moves marks never counts as a change.
inline bool SameFeatures(const SegmentWord& a, const SegmentWord& b, int featmax) {
  if (a.length != b.length) return false;
  const uint32_t inside = a.InsideMask();
  uint32_t differ = 0;
  for (int i = kFirstFeaturePlane; i < kFirstFeaturePlane + featmax; ++i)
    differ |= a.planes[i] ^ b.planes[i];
  return (differ & inside) == 0;
}

}  // namespace kirvo
