/*
 * Edits the working alphabet in place, by letter and by feature. Each edit checks its positions
 * before it touches anything, so a refused call leaves letters, values and revision alone. Letter
 * edits change the letter row and then the same position in every feature's values, keeping the
 * columns aligned; feature edits move whole rows and adjust featmax. A completed edit raises the
 * revision and counts as unsaved.
 */
#include "model/AlphabetOperations.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/DefaultAlphabet.h"

namespace kirvo {

namespace {

// Loops and checks use this clamped count instead of the raw field, so a stray featmax cannot lead
// them outside the rows.
int Featmax(const Alphabet& alphabet) {
  return std::clamp(alphabet.featmax, 0, kMaxFeatures);
}

// Row 0 is refused, since it holds the letters.
bool IsFeature(const Alphabet& alphabet, int feature) {
  return feature >= 1 && feature <= Featmax(alphabet);
}

bool IsLetter(const Alphabet& alphabet, int letter) {
  return letter >= 1 && letter <= alphabet.LetterCount();
}

// The values string of a feature as a std::string, filled with "-" to at least `length`.
std::string ValuesReaching(const Alphabet& alphabet, int feature, int length) {
  // Only lengthens: "+" with length 3 becomes "+--", while a string already longer stays whole.
  std::string values(alphabet.FeatureValues[feature].view());
  if (values.size() < static_cast<std::size_t>(length)) values.resize(length, '-');
  return values;
}

// The letter row lives twice in the working copies: LetterString, and row 0 of the values.
void StoreLetters(Alphabet& alphabet, std::string_view letters) {
  alphabet.LetterString = letters;
  alphabet.FeatureValues[0] = letters;
}

void Changed(Alphabet& alphabet) {
  ++alphabet.revision;
  alphabet.unsaved.Count();
}

}  // namespace

// The feature is not checked here, so the caller must pass an existing row; a letter below 1 reads
// as '-'.
uint8_t FeatureValue(const Alphabet& alphabet, int feature, int letter) {
  const auto& values = alphabet.FeatureValues[feature];
  if (letter < 1 || static_cast<std::size_t>(letter) > values.size()) return '-';
  return static_cast<uint8_t>(values[letter - 1]);
}

LetterValues ValuesOfLetter(const Alphabet& alphabet, int letter) {
  // Positions above featmax, and [0], stay zero rather than '-'.
  LetterValues values{};
  for (int f = 1; f <= Featmax(alphabet); ++f) values[f] = FeatureValue(alphabet, f, letter);
  return values;
}

bool SetFeatureValue(Alphabet& alphabet, int feature, int letter, uint8_t value) {
  if (!IsFeature(alphabet, feature) || !IsLetter(alphabet, letter)) return false;
  // With values "+-" and letter 5, the row is first filled to "+----", so the position written
  // below exists.
  std::string values = ValuesReaching(alphabet, feature, letter);
  values[letter - 1] = static_cast<char>(value);
  alphabet.FeatureValues[feature] = values;
  Changed(alphabet);
  return true;
}

bool InsertLetter(Alphabet& alphabet, int at, uint8_t letter, const LetterValues& values) {
  const int count = alphabet.LetterCount();
  if (count >= kMaxLetters || at < 1 || at > count + 1) return false;
  std::string letters(alphabet.LetterString.view());
  letters.insert(letters.begin() + (at - 1), static_cast<char>(letter));
  StoreLetters(alphabet, letters);
  for (int f = 1; f <= Featmax(alphabet); ++f) {
    // Filling to at - 1 puts the insertion point at the end of the string at the furthest: "+"
    // with at 4 becomes "+--", then takes the new value as its fourth.
    std::string row = ValuesReaching(alphabet, f, at - 1);
    row.insert(row.begin() + (at - 1), static_cast<char>(values[f]));
    alphabet.FeatureValues[f] = row;
  }
  Changed(alphabet);
  return true;
}

bool DeleteLetter(Alphabet& alphabet, int letter) {
  if (!IsLetter(alphabet, letter)) return false;
  std::string letters(alphabet.LetterString.view());
  letters.erase(letters.begin() + (letter - 1));
  StoreLetters(alphabet, letters);
  for (int f = 1; f <= Featmax(alphabet); ++f) {
    std::string row(alphabet.FeatureValues[f].view());
    // A row that stops before the letter needs no filling: its missing value already reads as '-',
    // and nothing behind it has to close up.
    if (static_cast<std::size_t>(letter) <= row.size()) row.erase(row.begin() + (letter - 1));
    alphabet.FeatureValues[f] = row;
  }
  Changed(alphabet);
  return true;
}

bool SwapLetterWithNext(Alphabet& alphabet, int letter) {
  if (!IsLetter(alphabet, letter) || !IsLetter(alphabet, letter + 1)) return false;
  std::string letters(alphabet.LetterString.view());
  std::swap(letters[letter - 1], letters[letter]);
  StoreLetters(alphabet, letters);
  for (int f = 1; f <= Featmax(alphabet); ++f) {
    // Both places must exist before the swap: "+" with letter 1 is filled to "+-" and becomes
    // "-+".
    std::string row = ValuesReaching(alphabet, f, letter + 1);
    std::swap(row[letter - 1], row[letter]);
    alphabet.FeatureValues[f] = row;
  }
  Changed(alphabet);
  return true;
}

// The name and values must not be views into rows that move, because they are read only after the
// shift.
bool InsertFeature(Alphabet& alphabet, int at, std::string_view name, std::string_view values) {
  const int featmax = Featmax(alphabet);
  if (featmax >= kMaxFeatures || at < 1 || at > featmax + 1) return false;
  // Runs from the last row upwards so that each row is copied before it is overwritten: with
  // featmax 4 and at 2, 4 goes to 5, 3 to 4, 2 to 3. The other direction would repeat row 2
  // throughout. Appending at featmax + 1 moves nothing.
  for (int f = featmax; f >= at; --f) {
    alphabet.FeatureName(f + 1) = alphabet.FeatureName(f).view();
    alphabet.FeatureValues[f + 1] = alphabet.FeatureValues[f].view();
  }
  alphabet.FeatureName(at) = name;
  alphabet.FeatureValues[at] = values;
  alphabet.featmax = featmax + 1;
  Changed(alphabet);
  return true;
}

bool DeleteFeature(Alphabet& alphabet, int feature) {
  if (!IsFeature(alphabet, feature)) return false;
  const int featmax = Featmax(alphabet);
  // Here the order is the reverse, each row taking the one after it: deleting 2 of 4 copies 3 to
  // 2, then 4 to 3.
  for (int f = feature; f < featmax; ++f) {
    alphabet.FeatureName(f) = alphabet.FeatureName(f + 1).view();
    alphabet.FeatureValues[f] = alphabet.FeatureValues[f + 1].view();
  }
  // The row that fell out of use is left as an unused row of the table is: no name.
  alphabet.FeatureName(featmax).Clear();
  alphabet.featmax = featmax - 1;
  Changed(alphabet);
  return true;
}

bool SwapFeatureWithNext(Alphabet& alphabet, int feature) {
  if (!IsFeature(alphabet, feature) || !IsFeature(alphabet, feature + 1)) return false;
  // Copies, not views: the row is overwritten before its old contents go into the next one.
  std::string name(alphabet.FeatureName(feature).view());
  std::string values(alphabet.FeatureValues[feature].view());
  alphabet.FeatureName(feature) = alphabet.FeatureName(feature + 1).view();
  alphabet.FeatureValues[feature] = alphabet.FeatureValues[feature + 1].view();
  alphabet.FeatureName(feature + 1) = name;
  alphabet.FeatureValues[feature + 1] = values;
  Changed(alphabet);
  return true;
}

// Of features sharing a name the first is found. Zero can mean none because features count from 1.
int FindFeatureName(const Alphabet& alphabet, std::string_view name) {
  for (int f = 1; f <= Featmax(alphabet); ++f)
    if (alphabet.FeatureName(f).view() == name) return f;
  return 0;
}

void UseDefaultAlphabet(Alphabet& alphabet, std::string_view modelName) {
  // The same two calls as a load's fallback, in the same order, but the result counts as an
  // unsaved edit instead of clearing the count.
  DefaultAlphabet(alphabet, modelName);
  FillWorkingCopies(alphabet);
  alphabet.unsaved.Count();
}

}  // namespace kirvo
