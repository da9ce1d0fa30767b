/*
 * Turns the alphabet's rows of value characters into tables that can be read by letter or by byte.
 * Prepare fixes the feature count and the letter row, builds the masks from them, and then spreads
 * the masks into lanes for all 256 bytes, so each stage needs the one before it.
 */
#include "engine/AlphabetCoding.h"

#include <algorithm>

#include "engine/Segment.h"

namespace kirvo {

namespace {

int ClampedFeatmax(const Alphabet& alphabet) {
  return std::clamp(alphabet.featmax, 0, kMaxFeatures);
}

}  // namespace

void AlphabetCoding::Prepare(const Alphabet& alphabet) {
  featmax_ = ClampedFeatmax(alphabet);
  featureBits_ = FeatureBits(featmax_);
  letters_ = alphabet.LetterString.view();
  firstIndex_.fill(0);
  masks_.fill(LetterMasks{});
  for (int f = 1; f <= featmax_; ++f) shortNames_[f] = alphabet.FeatureName(f).view().substr(0, 4);
  for (int k = 1; k <= LetterCount(); ++k) {
    auto ch = static_cast<uint8_t>(letters_[k - 1]);
    // Zero means not seen yet, so the first of equal letters wins: in "aba" the byte a keeps index
    // 1, while letter 3 still gets masks of its own.
    if (firstIndex_[ch] == 0) firstIndex_[ch] = static_cast<uint8_t>(k);
    LetterMasks& m = masks_[k - 1];
    for (int f = 1; f <= featmax_; ++f) {
      // A values string shorter than the letter row gives the letters past its end no
      // value character: they code as minus and have neither Core nor described values.
      const std::string_view row = alphabet.FeatureValues[f].view();
      const char c = static_cast<std::size_t>(k) <= row.size() ? row[k - 1] : ' ';
      const uint32_t bit = FeatureBit(f);
      const bool plus = c == '+' || c == '#';
      if (plus) m.values |= bit;
      if (plus) m.plusChars |= bit;
      if (c == '-' || c == '=') m.minusChars |= bit;
      if (c == '#' || c == '=') m.coreMask |= bit;
      if (c == '#') m.coreValues |= bit;
    }
  }
  spread_.assign(256, SpreadSegment{});
  for (int ch = 0; ch < 256; ++ch) {
    const int k = firstIndex_[ch];
    const uint32_t values = kSegmentBit | (k != 0 ? masks_[k - 1].values : 0u);
    // Bit i goes to lane i % 4 of vector i / 4: bit 6 fills lane 2 of vector 1.
    for (int i = 0; i < kPlanes; ++i)
      spread_[ch].lanes[i / 4][i % 4] = ((values >> i) & 1u) != 0 ? ~0u : 0u;
    if (k == 0) spread_[ch].lanes[0][PlaneOf(-2)] = ~0u;
  }
}

}  // namespace kirvo
