#pragma once
// What the Edit/Run menu shows for an editor that is not in the program yet.
#include <string_view>

#include "model/World.h"

namespace kirvo {

// A notice in a single-line frame naming the editor ("Alphabet", "Makeup", "Order"); waits
// for a key.
void EditorNotBuiltYet(World& world, std::string_view editor);

}  // namespace kirvo
