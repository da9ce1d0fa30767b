/*
 * Carries out the grid's editing keys on the alphabet and keeps the highlight and the Undelete
 * slots in step with it. Inserting, deleting and undeleting first check that the highlight stands
 * on the letter row or the name column; moving works from any cell that has a letter or feature to
 * move. The highlight and the slots change only once the alphabet's operation has succeeded, so a
 * refused edit leaves the state as it was. A delete that empties the alphabet answers
 * kResetAlphabet, and the caller must then call ResetToDefaultAlphabet before drawing.
 */
#include "editors/alphabet/GridEdits.h"

#include <algorithm>
#include <string>

#include "model/AlphabetOperations.h"

namespace kirvo {

namespace {

// The count kept within 0..kMaxFeatures, since DeleteLetter copies that many values into a
// fixed-size array.
int Featmax(const Alphabet& alphabet) {
  return std::clamp(alphabet.featmax, 0, kMaxFeatures);
}

bool HasLetter(const Alphabet& alphabet, uint8_t letter) {
  return alphabet.LetterString.view().find(static_cast<char>(letter)) != std::string_view::npos;
}

}  // namespace

uint8_t NextValue(uint8_t value) {
  switch (value) {
    case '+':
      return '#';
    case '#':
      return '-';
    case '-':
      return '=';
    default:
      return '+';
  }
}

bool IsValueKey(uint8_t ch) {
  return ch == '+' || ch == '-' || ch == '#' || ch == '=';
}

EditOutcome ChangeValue(Alphabet& alphabet, const AlphabetEditorState& state, uint8_t ch) {
  if (!state.OnValue()) return EditOutcome::kNothing;
  const uint8_t now = FeatureValue(alphabet, state.Feature(), state.Letter());
  // On a '#' cell, Space gives '-', while a value key puts in its own sign whatever stood there.
  const uint8_t value = ch == ' ' ? NextValue(now) : ch;
  return SetFeatureValue(alphabet, state.Feature(), state.Letter(), value) ? EditOutcome::kDone
                                                                           : EditOutcome::kNothing;
}

EditOutcome InsertLetterAfter(Alphabet& alphabet, AlphabetEditorState& state, uint8_t letter) {
  if (!state.OnLetterRow()) return EditOutcome::kNothing;
  if (alphabet.LetterCount() >= kMaxLetters) return EditOutcome::kLetterLimit;
  if (!InsertLetter(alphabet, state.Letter() + 1, letter, ValuesOfLetter(alphabet, state.Letter())))
    return EditOutcome::kNothing;
  ++state.at.column;
  return EditOutcome::kDone;
}

EditOutcome DeleteLetter(Alphabet& alphabet, AlphabetEditorState& state) {
  if (!state.OnLetterRow()) return EditOutcome::kNothing;
  const int letter = state.Letter();
  LetterSlot slot{static_cast<uint8_t>(alphabet.LetterString[letter - 1]), {}};
  // Places past the last feature keep '-', so a letter undeleted after features were added has a
  // value there too. Features count from 1, hence the + 1 on both sides of the copy.
  slot.values.fill('-');
  const LetterValues values = ValuesOfLetter(alphabet, letter);
  std::copy_n(values.begin() + 1, Featmax(alphabet), slot.values.begin() + 1);
  if (!DeleteLetter(alphabet, letter)) return EditOutcome::kNothing;
  state.letterSlot = slot;
  // Deleting letter 5 of 5 leaves 4, so the highlight steps back from column 6 to 5; after any
  // other letter the next one slides under it. Deleting the only letter leaves the highlight on
  // the model's name, which the reset puts right.
  if (letter > alphabet.LetterCount()) --state.at.column;
  return alphabet.LetterCount() == 0 ? EditOutcome::kResetAlphabet : EditOutcome::kDone;
}

EditOutcome UndeleteLetter(Alphabet& alphabet, AlphabetEditorState& state) {
  if (!state.OnLetterRow() || state.letterSlot.letter == 0) return EditOutcome::kNothing;
  if (alphabet.LetterCount() >= kMaxLetters) return EditOutcome::kNothing;
  // The slot is not emptied by an undelete, so a second one straight after ends here.
  if (HasLetter(alphabet, state.letterSlot.letter)) return EditOutcome::kLetterInUse;
  if (!InsertLetter(alphabet, state.Letter() + 1, state.letterSlot.letter, state.letterSlot.values))
    return EditOutcome::kNothing;
  ++state.at.column;
  return EditOutcome::kDone;
}

EditOutcome MoveLetter(Alphabet& alphabet, AlphabetEditorState& state, bool right) {
  const int letter = state.Letter();
  // The swap takes the left letter of the pair: moving letter 3 left swaps 2 and 3, so first is 2.
  // The ends of the row are not checked here but left to SwapLetterWithNext, whose refusal keeps
  // the highlight in place.
  const int first = right ? letter : letter - 1;
  if (letter < 1 || !SwapLetterWithNext(alphabet, first)) return EditOutcome::kNothing;
  state.at.column += right ? 1 : -1;
  return EditOutcome::kDone;
}

EditOutcome InsertFeatureAfter(Alphabet& alphabet, AlphabetEditorState& state,
                               std::string_view name) {
  if (!state.OnNameColumn()) return EditOutcome::kNothing;
  if (Featmax(alphabet) >= kMaxFeatures) return EditOutcome::kFeatureLimit;
  if (!InsertFeature(alphabet, state.Feature() + 1, name, std::string(kMaxLetters, '-')))
    return EditOutcome::kNothing;
  ++state.at.row;
  return EditOutcome::kDone;
}

EditOutcome DeleteFeature(Alphabet& alphabet, AlphabetEditorState& state) {
  if (!state.OnNameColumn()) return EditOutcome::kNothing;
  const int feature = state.Feature();
  // Copied before the deletion, after which this row no longer holds the feature.
  FeatureSlot slot{std::string(alphabet.FeatureName(feature).view()),
                   std::string(alphabet.FeatureValues[feature].view())};
  if (!DeleteFeature(alphabet, feature)) return EditOutcome::kNothing;
  state.featureSlot = std::move(slot);
  if (feature > Featmax(alphabet)) --state.at.row;
  return Featmax(alphabet) == 0 ? EditOutcome::kResetAlphabet : EditOutcome::kDone;
}

EditOutcome UndeleteFeature(Alphabet& alphabet, AlphabetEditorState& state) {
  if (!state.OnNameColumn()) return EditOutcome::kNothing;
  if (Featmax(alphabet) >= kMaxFeatures) return EditOutcome::kFeatureLimit;
  const FeatureSlot& slot = state.featureSlot;
  if (slot.name.empty()) return EditOutcome::kNothing;
  if (FindFeatureName(alphabet, slot.name) != 0) return EditOutcome::kFeatureInUse;
  // On the last feature the restored one comes after it; on any other it takes the
  // highlighted row. The highlight keeps its row either way.
  const int feature = state.Feature();
  // With 5 features, undeleting on the fifth makes the restored one the sixth; on the third it
  // becomes the third and the old third the fourth.
  const int at = feature == Featmax(alphabet) ? feature + 1 : feature;
  return InsertFeature(alphabet, at, slot.name, slot.values) ? EditOutcome::kDone
                                                             : EditOutcome::kNothing;
}

EditOutcome MoveFeature(Alphabet& alphabet, AlphabetEditorState& state, bool down) {
  const int feature = state.Feature();
  const int first = down ? feature : feature - 1;
  if (feature < 1 || !SwapFeatureWithNext(alphabet, first)) return EditOutcome::kNothing;
  state.at.row += down ? 1 : -1;
  return EditOutcome::kDone;
}

void ResetToDefaultAlphabet(Alphabet& alphabet, AlphabetEditorState& state,
                            std::string_view modelName) {
  UseDefaultAlphabet(alphabet, modelName);
  // This also drops the letter or feature whose deletion led to the reset, so it cannot be
  // undeleted.
  state = AlphabetEditorState{};
}

}  // namespace kirvo
