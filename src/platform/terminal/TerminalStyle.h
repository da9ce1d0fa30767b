#pragma once
// How a PC text attribute is shown with the SGR codes of a terminal.
#include <cstdint>
#include <optional>
#include <string>

namespace kirvo {

enum class ColourMode : uint8_t {
  kMonochrome,      // the monochrome scheme: normal, reverse, bold, underline, blink
  kEightColours,    // bright foregrounds drawn bold (the Linux console)
  kSixteenColours,  // bright foregrounds with the 90-97 codes
};

struct TerminalStyle {
  int8_t foreground = -1;  // -1 the terminal's default, 0-7 ANSI colours, 8-15 their bright forms
  int8_t background = -1;  // -1 the terminal's default, 0-7 ANSI colours
  bool bold = false;
  bool underline = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

TerminalStyle StyleForAttribute(uint8_t attr, ColourMode mode);

// Appends the SGR sequence that turns style `from` into `to`, nothing when they are equal.
// An unknown `from` (after a redraw or an interrupted write) starts with a full reset.
void AppendStyleChange(std::string& out, const std::optional<TerminalStyle>& from,
                       const TerminalStyle& to);

}  // namespace kirvo
