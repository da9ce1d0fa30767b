#pragma once
// Choosing a feature from the list of the alphabet's features and the three every model has
// ("all", "segment", "mark"): a prompt box over the rule display, the list in a box at the
// right edge of the screen, the highlight moved with the arrows, the page keys or a letter.
#include "model/World.h"
#include "platform/ConsoleBackend.h"

namespace kirvo {

// index is a feature index, -2 to featmax; Enter leaves the highlighted entry in it, Esc the
// index it was given. The editor's window is given back.
void ChooseFeature(World& world, int& index);

// The entry a key moves the highlight to (the same entry for a key that moves nothing).
int FeatureListStep(const Alphabet& alphabet, int current, PcKey key);

}  // namespace kirvo
