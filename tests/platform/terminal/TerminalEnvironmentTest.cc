/*
 * Checks what is concluded from TERM, COLORTERM and NO_COLOR: whether a terminal can be used at
 * all, whether it has colour, and which colour mode it gets. Env builds the values by hand, so the
 * real environment is neither read nor changed.
 */
#include <gtest/gtest.h>

#include "platform/terminal/TerminalEnvironment.h"

namespace kirvo {
namespace {

// A null pointer stands for an unset variable and "" for one that is set but empty.
TerminalEnvironment Env(const char* term, const char* colorTerm = nullptr,
                        const char* noColor = nullptr) {
  return TerminalEnvironment{term, colorTerm, noColor, nullptr};
}

// An empty answer means that the terminal will do; otherwise the text is the reason, and for
// "dumb" it names the type.
TEST(TerminalEnvironment, RefusesTerminalsThatCannotShowAFullScreen) {
  EXPECT_NE(TerminalTypeProblem(Env(nullptr)), "");
  EXPECT_NE(TerminalTypeProblem(Env("")), "");
  EXPECT_NE(TerminalTypeProblem(Env("dumb")).find("dumb"), std::string::npos);
  EXPECT_EQ(TerminalTypeProblem(Env("xterm-256color")), "");
  EXPECT_EQ(TerminalTypeProblem(Env("linux")), "");
}

// NO_COLOR with a value wins over COLORTERM, which wins over TERM. Upper case "VT102" is
// recognised like lower case.
TEST(TerminalEnvironment, ColourFromTermColortermAndNoColor) {
  struct Case {
    TerminalEnvironment env;
    bool colour;
  };
  const Case cases[] = {
      {Env("xterm-256color"), true},
      {Env("screen"), true},
      {Env("tmux-256color"), true},
      {Env("linux"), true},
      {Env("rxvt-unicode"), true},
      {Env("vte-256color"), true},
      {Env("vt100"), false},
      {Env("vt220"), false},
      {Env("VT102"), false},
      {Env("xterm-mono"), false},
      {Env("ansi-m"), false},
      {Env("vt100", "truecolor"), true},  // COLORTERM vouches for colour
      {Env("xterm-256color", "truecolor", "1"), false},
      {Env("xterm-256color", nullptr, ""), true},  // an empty NO_COLOR asks for nothing
      {Env(nullptr), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalHasColour(c.env), c.colour)
        << (c.env.term ? c.env.term : "(unset)")
        << " COLORTERM=" << (c.env.colorTerm ? c.env.colorTerm : "")
        << " NO_COLOR=" << (c.env.noColor ? c.env.noColor : "");
  }
}

// Without colour the type of terminal does not matter; with it, COLORTERM lifts even "linux" to
// sixteen.
TEST(TerminalEnvironment, EightColoursOnlyOnTheConsoles) {
  EXPECT_EQ(TerminalColourMode(Env("linux"), true), ColourMode::kEightColours);
  EXPECT_EQ(TerminalColourMode(Env("linux"), false), ColourMode::kMonochrome);
  EXPECT_EQ(TerminalColourMode(Env("linux", "truecolor"), true), ColourMode::kSixteenColours);
  EXPECT_EQ(TerminalColourMode(Env("xterm-256color"), true), ColourMode::kSixteenColours);
  EXPECT_EQ(TerminalColourMode(Env("screen"), true), ColourMode::kSixteenColours);
}

}  // namespace
}  // namespace kirvo
