#pragma once
// Rules name their features by row in the alphabet, but mean them by name: when a saved
// alphabet has moved, renamed, inserted or deleted features, the rules in memory are carried
// over to it by name, so that no later run derives words with features that are not the ones
// the rules were written with.
#include "model/FeatureNameList.h"
#include "model/Model.h"

namespace kirvo {

// The feature names of the alphabet as it is now.
FeatureNameList FeatureNamesOf(const Alphabet& alphabet);

// Carries the rules in memory over from the alphabet they were coded against (`before`) to
// `after`, by feature name: every feature code of every rule line is recoded to the position
// of its name in `after` (the same position when `after` has the name there, else its first).
// A feature whose name `after` lacks becomes MARK and is recorded in the model's lost
// features; a lost feature whose name `after` has again gets its place back. ALL, SEGMENT,
// MARK and codes beyond `before` are left as they are. Returns whether anything changed.
bool CarryRulesOver(LoadedModel& model, const FeatureNameList& before, const Alphabet& after);

}  // namespace kirvo
