#pragma once
// The program from start to end: start-up, the main loop (choose a model, work on it, choose
// again) and the exit.
#include "model/World.h"

namespace kirvo {

// Session.ColourDisplay must already say what the display is.
void StartUp(World& world);
// Runs until the user quits from the Choose Model menu.
void MainLoop(World& world);
// StartUp, MainLoop, then the exit: the screen cleared and the cursor visible again.
void RunProgram(World& world);

}  // namespace kirvo
