#pragma once
// What the editing keys of the alphabet grid do to the alphabet and to the editor's state,
// without the screen: the value keys, and inserting, deleting, undeleting and moving letters
// and features. Each goes through the alphabet's operations. The caller draws what changed
// and shows the boxes an outcome asks for.
#include <cstdint>
#include <string_view>

#include "editors/alphabet/AlphabetEditorState.h"
#include "model/Model.h"

namespace kirvo {

enum class EditOutcome {
  kNothing,        // the key does nothing here
  kDone,           // changed: redraw
  kResetAlphabet,  // the last letter or feature went: back to the default alphabet
  kLetterLimit,    // 70 letters already
  kFeatureLimit,   // 23 features already
  kLetterInUse,    // the letter in the Undelete buffer is in the alphabet
  kFeatureInUse,   // the feature in the Undelete buffer is in the alphabet
};

// Space steps the value through + # - = and back to +; anything else (from a hand-made file)
// becomes +, where the cycle starts.
uint8_t NextValue(uint8_t value);
bool IsValueKey(uint8_t ch);  // + - # =

// Space (ch is the blank) or a value key on a value cell.
EditOutcome ChangeValue(Alphabet& alphabet, const AlphabetEditorState& state, uint8_t ch);

// The new letter follows the highlighted one with a copy of its values; the highlight moves
// onto it.
EditOutcome InsertLetterAfter(Alphabet& alphabet, AlphabetEditorState& state, uint8_t letter);
EditOutcome DeleteLetter(Alphabet& alphabet, AlphabetEditorState& state);
EditOutcome UndeleteLetter(Alphabet& alphabet, AlphabetEditorState& state);
// Ctrl+Left and Ctrl+Right on any row: the highlighted letter moves, the highlight with it.
EditOutcome MoveLetter(Alphabet& alphabet, AlphabetEditorState& state, bool right);

// The new feature, with the name and 70 "-", follows the highlighted one; the highlight moves
// onto it.
EditOutcome InsertFeatureAfter(Alphabet& alphabet, AlphabetEditorState& state,
                               std::string_view name);
EditOutcome DeleteFeature(Alphabet& alphabet, AlphabetEditorState& state);
EditOutcome UndeleteFeature(Alphabet& alphabet, AlphabetEditorState& state);
// Ctrl+PgUp and Ctrl+PgDn in any column.
EditOutcome MoveFeature(Alphabet& alphabet, AlphabetEditorState& state, bool down);

// The default alphabet in place of the edited one, the Undelete buffer emptied and the
// highlight on the first feature's name: how the editor starts over.
void ResetToDefaultAlphabet(Alphabet& alphabet, AlphabetEditorState& state,
                            std::string_view modelName);

}  // namespace kirvo
