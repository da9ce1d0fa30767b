/*
 * Decides from TERM, COLORTERM and NO_COLOR whether a full-screen session can start and which
 * colour mode to draw in. FromProcess captures the variables, and the other functions work only on
 * the struct handed to them. The colour question is settled in two steps: TerminalHasColour gives
 * a yes or no, and TerminalColourMode turns the caller's yes or no into a rendering.
 */
#include "platform/terminal/TerminalEnvironment.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace kirvo {

namespace {

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

std::string Lower(const char* value) {
  std::string s = value == nullptr ? "" : value;
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The DEC video terminals and their emulations (vt52 to vt420) have no colour; vt340 and the
// "vte" family of emulators do.
bool IsMonochromeVt(std::string_view term) {
  // The third character separates the families: "vt100" has a digit there and counts as
  // monochrome, while "vte-256color" has an 'e' and does not.
  if (term.size() < 3 || term.substr(0, 2) != "vt" || !std::isdigit(term[2])) return false;
  return term.substr(0, 5) != "vt340";
}

}  // namespace

TerminalEnvironment TerminalEnvironment::FromProcess() {
  return TerminalEnvironment{std::getenv("TERM"), std::getenv("COLORTERM"), std::getenv("NO_COLOR"),
                             std::getenv("ESCDELAY")};
}

std::string TerminalTypeProblem(const TerminalEnvironment& env) {
  if (!IsSet(env.term)) {
    return "KIRVO needs a full-screen terminal, but TERM is not set.";
  }
  if (Lower(env.term) == "dumb") {
    return "KIRVO needs a full-screen terminal, but this one is \"dumb\" (TERM=dumb).";
  }
  return {};
}

bool TerminalHasColour(const TerminalEnvironment& env) {
  // The order sets the precedence: a non-empty NO_COLOR beats COLORTERM, and COLORTERM beats
  // whatever TERM suggests. An empty value counts as unset in both.
  if (IsSet(env.noColor)) return false;
  if (IsSet(env.colorTerm)) return true;
  std::string term = Lower(env.term);
  if (term.empty() || term == "dumb") return false;
  if (EndsWith(term, "-m") || EndsWith(term, "-mono") || term.find("-mono-") != std::string::npos)
    return false;
  return !IsMonochromeVt(term);
}

bool TerminalHasColour() {
  return TerminalHasColour(TerminalEnvironment::FromProcess());
}

ColourMode TerminalColourMode(const TerminalEnvironment& env, bool colourDisplay) {
  if (!colourDisplay) return ColourMode::kMonochrome;
  // COLORTERM is tested before the terminal type, so TERM=linux with COLORTERM set gets sixteen
  // colours instead of eight.
  if (IsSet(env.colorTerm)) return ColourMode::kSixteenColours;
  std::string term = Lower(env.term);
  // The Linux and BSD consoles take bright colours as bold; plain "ansi" promises no more.
  if (term == "linux" || term.rfind("linux-", 0) == 0 || term == "cons25" || term == "ansi")
    return ColourMode::kEightColours;
  return ColourMode::kSixteenColours;
}

}  // namespace kirvo
