#pragma once
// The alphabet as word coding reads it: every letter's value characters turned once into bit
// masks, a byte-to-letter table and the short feature names of the deviation text. It is
// rebuilt whenever the alphabet's revision changes.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Model.h"
#include "platform/BoundedString.h"

namespace kirvo {

struct LetterMasks {
  uint32_t values = 0;      // features that are plus ('+' or '#') when the letter is coded
  uint32_t coreMask = 0;    // features with a Core Value ('#' or '=')
  uint32_t coreValues = 0;  // the Core Values that are plus
  uint32_t plusChars = 0;   // '+' or '#': a segment minus there deviates
  uint32_t minusChars = 0;  // '-' or '=': a segment plus there deviates
};

// A coded segment spread out, one 32-bit lane per value index (all ones for plus), four lanes
// to a vector: coding a word ORs a few vectors per letter into the planes, where setting one
// plane bit per plus value costs a branch that the letters' varying values keep mispredicting.
using PlaneLanes = uint32_t __attribute__((vector_size(16)));
inline constexpr int kLaneVectors = 7;  // 28 lanes for the 26 value indices
// The ALL lane of a byte that is no letter is all ones: coding finds such bytes in the ALL
// plane, which it then clears, as every coded segment has ALL minus.
struct alignas(64) SpreadSegment {
  PlaneLanes lanes[kLaneVectors];
};

class AlphabetCoding {
 public:
  static constexpr int kMaxLetters = 255;  // the letter row's own capacity

  // Letters, values and names.
  void Prepare(const Alphabet& alphabet);

  int featmax() const { return featmax_; }
  uint32_t featureBits() const { return featureBits_; }
  int LetterCount() const { return static_cast<int>(letters_.size()); }
  uint8_t Letter(int k) const { return static_cast<uint8_t>(letters_[k - 1]); }
  const LetterMasks& Masks(int k) const { return masks_[k - 1]; }
  // 1-based index of the first letter equal to the byte, 0 when it is no letter: the letter
  // row's order decides between duplicates.
  int FirstIndex(uint8_t ch) const { return firstIndex_[ch]; }
  // The segment a byte codes into: the first letter equal to it, or a segment without
  // features when it is no letter.
  const SpreadSegment& Spread(uint8_t ch) const { return spread_[ch]; }
  // How many of a spread segment's lane vectors a letter can set: SEGMENT and features
  // 1..featmax, at planes 1..featmax + 2.
  int LaneVectors() const { return (featmax_ + 3 + 3) / 4; }
  // The first four characters of a feature's name, as the deviation text shows it.
  std::string_view ShortName(int f) const { return shortNames_[f].view(); }

 private:
  int featmax_ = 0;
  uint32_t featureBits_ = 0;
  BoundedString<255> letters_;
  std::array<BoundedString<4>, kAlphabetRows> shortNames_;
  std::array<LetterMasks, kMaxLetters> masks_{};
  std::array<uint8_t, 256> firstIndex_{};
  std::vector<SpreadSegment> spread_;
};

}  // namespace kirvo
