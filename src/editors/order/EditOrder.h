#pragma once
// The order editor: the ORDER list of the current model (its three sections with their
// rules) at the left, every rule of the makeup in the SUPPLY list at the right, and between
// them the BUFFER, the rule that Insert copies into the ORDER list. Rules are inserted,
// deleted, moved within their section and marked persistent; every change is made at once
// in the model's order lists, and Alt+S writes the order file. The caller redraws its screen.
#include "model/World.h"

namespace kirvo {

void EditOrder(World& world);

}  // namespace kirvo
