#pragma once
// The save command of the makeup editor: all rules to NAME.MAK, or to the makeup file of a
// new name, or nothing; after it the program goes back to the Choose Model menu.
#include "model/World.h"

namespace kirvo {

// Asks how to save and writes the file. True when the makeup editor is to end, with
// Session.LeaveEditRun set (the file written, or the user chose not to write one). False
// when the file could not be written: the box has said why, the old file is intact, and the
// rules are still in memory for the user to try again or keep.
bool SaveMakeup(World& world);

}  // namespace kirvo
