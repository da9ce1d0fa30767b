#pragma once
// The save command of the makeup editor: all rules to NAME.MAK, or to the makeup file of a
// new name, or nothing; after it the program goes back to the Choose Model menu.
#include "model/World.h"

namespace kirvo {

// Asks how to save and writes the file; first, when NAME.MAK was not read whole, a box says
// so. True when the makeup editor is to end, with Session.LeaveEditRun set (the file written,
// or the user chose not to write one, and whatever else is unsaved saved or given up when
// asked). False when the file could not be written (the box has said why, the old file is
// intact, and the rules are still in memory for the user to try again or keep), or the user
// chose to go back rather than lose what else is unsaved.
bool SaveMakeup(World& world);

}  // namespace kirvo
