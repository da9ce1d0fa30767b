#pragma once
// Loading the model chosen in the Choose Model menu: its alphabet, its rules and its order.
#include "model/ModelNotices.h"
#include "model/World.h"

namespace kirvo {

// The alphabet (file or default), then the heap mark and an empty RuleList, the makeup (or
// the single "no_name" rule when the model has none), then empty order lists and the order
// file when there is one. Progress and problems go to the notices as they are met; whatever was
// loaded stays, and from then on every change of it counts as unsaved. The caller releases the
// model to the mark when the user goes back to choosing a model.
void LoadModel(World& world, ModelNotices& notices);

}  // namespace kirvo
