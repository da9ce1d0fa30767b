#pragma once
// What the environment says about the terminal: whether it can run a full-screen program at
// all, whether it shows colour, and how many colours.
#include <string>

#include "platform/terminal/TerminalStyle.h"

namespace kirvo {

// The variables that matter, null where unset.
struct TerminalEnvironment {
  const char* term = nullptr;
  const char* colorTerm = nullptr;
  const char* noColor = nullptr;
  const char* escDelay = nullptr;

  static TerminalEnvironment FromProcess();
};

// Why this terminal type cannot show the program (TERM unset or "dumb"); empty when it can.
std::string TerminalTypeProblem(const TerminalEnvironment& env);

// False when NO_COLOR asks for none or the terminal type is a monochrome one.
bool TerminalHasColour(const TerminalEnvironment& env);
bool TerminalHasColour();

// The rendering for a display the program treats as colour or monochrome: eight colours with
// bold for bright on the consoles that have no more, sixteen elsewhere.
ColourMode TerminalColourMode(const TerminalEnvironment& env, bool colourDisplay);

}  // namespace kirvo
