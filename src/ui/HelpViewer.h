#pragma once
// The help viewer: shows topic Session.HelpPage of the help file full-screen over whatever is
// on the screen, waits for a key and puts the screen, the text window and the cursor back.
//
// Topic n is the run of lines after the n-th line holding a π (byte 227) up to the next such
// line; a line holding "Page 2" starts a second screen of its topic, and the viewer waits for
// a key before it. Session.HelpFramed draws the double frame (all topics but one).
#include "model/World.h"

namespace kirvo {

void ShowHelp(World& world);

}  // namespace kirvo
