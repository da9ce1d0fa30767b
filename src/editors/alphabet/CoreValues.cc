/*
 * Answers two questions about an alphabet without changing it: which letters have no Core Value,
 * and which two letters their Core Values fail to separate. Both functions first copy the values
 * of all letters into a vector, then scan it, and add 1 to the vector index to get the letter
 * number.
 */
#include "editors/alphabet/CoreValues.h"

#include <algorithm>

#include "model/AlphabetOperations.h"

namespace kirvo {

namespace {

bool IsCoreValue(uint8_t value) {
  return value == '#' || value == '=';
}

// The clamp keeps the loops inside the value arrays whatever number featmax holds.
int Features(const Alphabet& alphabet) {
  return std::clamp(alphabet.featmax, 0, kMaxFeatures);
}

std::vector<LetterValues> ValuesOfLetters(const Alphabet& alphabet) {
  std::vector<LetterValues> letters;
  for (int k = 1; k <= alphabet.LetterCount(); ++k) letters.push_back(ValuesOfLetter(alphabet, k));
  return letters;
}

// With two features, "#+" and "#-" agree: both have # in the first, and the second is skipped
// because neither value is a Core Value. "#=" and "#-" do not agree, as = meets - in the second.
// Two letters without any Core Value give false.
bool CoreValuesAgree(const LetterValues& a, const LetterValues& b, int features) {
  bool anyCoreValue = false;
  for (int f = 1; f <= features; ++f) {
    if (!IsCoreValue(a[f]) && !IsCoreValue(b[f])) continue;
    if (a[f] != b[f]) return false;
    anyCoreValue = true;
  }
  return anyCoreValue;
}

}  // namespace

std::vector<int> LettersWithoutCoreValues(const Alphabet& alphabet) {
  const int features = Features(alphabet);
  const std::vector<LetterValues> letters = ValuesOfLetters(alphabet);
  std::vector<int> without;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    // Feature values start at index 1, so the element at index 0 is stepped over.
    const auto first = letters[k].begin() + 1;
    if (std::none_of(first, first + features, IsCoreValue))
      without.push_back(static_cast<int>(k) + 1);
  }
  return without;
}

std::optional<std::pair<int, int>> FirstDuplication(const Alphabet& alphabet) {
  const int features = Features(alphabet);
  const std::vector<LetterValues> letters = ValuesOfLetters(alphabet);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    for (std::size_t j = i + 1; j < letters.size(); ++j) {
      if (CoreValuesAgree(letters[i], letters[j], features))
        return std::pair(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
    }
  }
  return std::nullopt;
}

}  // namespace kirvo
