#include "engine/AlphabetCoding.h"

#include <algorithm>
#include <cstring>

#include "engine/Segment.h"

namespace kirvo {

namespace {

int ClampedFeatmax(const Alphabet& alphabet) {
  return std::clamp(alphabet.featmax, 0, kMaxFeatures);
}

std::string_view ShortNameOf(const Alphabet& alphabet, int f) {
  return alphabet.FeatureName(f).view().substr(0, 4);
}

// Strings as short as these compare faster in words than through a call to memcmp, and the
// check runs before every derivation.
uint64_t Word8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

bool SameBytes(const char* a, const char* b, std::size_t n) {
  uint64_t differ = 0;
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i) differ |= static_cast<uint8_t>(a[i] ^ b[i]);
    return differ == 0;
  }
  for (std::size_t i = 0; i + 8 <= n; i += 8) differ |= Word8(a + i) ^ Word8(b + i);
  // The last eight bytes, overlapping what was compared already.
  differ |= Word8(a + n - 8) ^ Word8(b + n - 8);
  return differ == 0;
}

}  // namespace

void AlphabetCoding::Prepare(const Alphabet& alphabet) {
  featmax_ = ClampedFeatmax(alphabet);
  featureBits_ = FeatureBits(featmax_);
  letters_ = alphabet.LetterString.view();
  firstIndex_.fill(0);
  masks_.fill(LetterMasks{});
  char* flat = values_.data();
  for (int f = 1; f <= featmax_; ++f) {
    const std::string_view row = alphabet.FeatureValues[f].view();
    valueLengths_[f] = static_cast<uint8_t>(row.size());
    std::copy(row.begin(), row.end(), flat);
    flat += row.size();
  }
  RefreshNames(alphabet);
  for (int k = 1; k <= LetterCount(); ++k) {
    auto ch = static_cast<uint8_t>(letters_[k - 1]);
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
}

void AlphabetCoding::RefreshNames(const Alphabet& alphabet) {
  for (int f = 1; f <= featmax_; ++f) {
    const std::string_view name = ShortNameOf(alphabet, f);
    if (name != shortNames_[f].view()) shortNames_[f] = name;
  }
}

bool AlphabetCoding::PreparedFrom(const Alphabet& alphabet) const {
  if (ClampedFeatmax(alphabet) != featmax_) return false;
  const std::string_view letters = alphabet.LetterString.view();
  if (letters.size() != letters_.size() ||
      !SameBytes(letters.data(), letters_.view().data(), letters.size()))
    return false;
  const char* flat = values_.data();
  for (int f = 1; f <= featmax_; ++f) {
    const std::string_view row = alphabet.FeatureValues[f].view();
    if (row.size() != valueLengths_[f] || !SameBytes(row.data(), flat, row.size())) return false;
    flat += row.size();
  }
  return true;
}

}  // namespace kirvo
