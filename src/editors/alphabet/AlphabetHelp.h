#pragma once
// F1 in the alphabet grid: the help topic of the row or column the highlight is on. On the
// letter row two topics follow one another: the first, shown without the frame, on the letter
// row itself, then the one on adding letters.
#include "editors/alphabet/AlphabetEditorState.h"
#include "model/World.h"

namespace kirvo {

inline constexpr int kLetterRowTopic = 12;
inline constexpr int kAddingLettersTopic = 13;
inline constexpr int kFeatureNamesTopic = 11;
inline constexpr int kValuesTopic = 14;

// The caller redraws the grid afterwards.
void ShowAlphabetHelp(World& world, const AlphabetEditorState& state);

}  // namespace kirvo
