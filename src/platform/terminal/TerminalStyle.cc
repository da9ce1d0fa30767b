/*
 * Translates PC attribute bytes into terminal styles and writes the SGR codes that lead from one
 * style to another. StyleForAttribute splits the byte according to the colour mode, and
 * AppendStyleChange then emits parameters only for the fields that differ.
 */
#include "platform/terminal/TerminalStyle.h"

namespace kirvo {

namespace {

// PC colours put blue in bit 0 and red in bit 2; ANSI colours the other way round.
int8_t AnsiColour(int pc) {
  // Bits 0 and 2 change places and bit 1 stays: PC 1 becomes 4, PC 4 becomes 1 and PC 6 becomes 3.
  // Bit 3, the intensity, is dropped and must be handled by the caller.
  return static_cast<int8_t>((pc & 0x02) | ((pc & 0x01) << 2) | ((pc & 0x04) >> 2));
}

void AppendParameter(std::string& out, bool& first, int value) {
  if (!first) out += ';';
  first = false;
  out += std::to_string(value);
}

}  // namespace

TerminalStyle StyleForAttribute(uint8_t attr, ColourMode mode) {
  int foreground = attr & 0x0F;
  // Bit 7 is read as blink, which leaves three bits and so no bright backgrounds.
  int background = (attr >> 4) & 0x07;
  TerminalStyle style;
  style.blink = (attr & 0x80) != 0;
  switch (mode) {
    case ColourMode::kSixteenColours:
      style.foreground = static_cast<int8_t>(AnsiColour(foreground) + (foreground & 0x08));
      style.background = AnsiColour(background);
      break;
    case ColourMode::kEightColours:
      style.foreground = AnsiColour(foreground);
      style.background = AnsiColour(background);
      style.bold = (foreground & 0x08) != 0;
      break;
    case ColourMode::kMonochrome:
      // As a monochrome adapter shows it: any background is reverse video, an intense
      // foreground is bold, and foreground 1 on black is underlined.
      style.reverse = background != 0;
      style.bold = (foreground & 0x08) != 0;
      style.underline = !style.reverse && (foreground & 0x07) == 1;
      break;
  }
  return style;
}

void AppendStyleChange(std::string& out, const std::optional<TerminalStyle>& from,
                       const TerminalStyle& to) {
  if (from && *from == to) return;
  // An unknown style is treated as the default because the 0 parameter sent first resets the
  // terminal to it. Going from unknown to bold with foreground 7 gives "0;1;37".
  TerminalStyle base = from.value_or(TerminalStyle{});
  out += "\x1b[";
  bool first = true;
  if (!from) AppendParameter(out, first, 0);
  if (to.bold != base.bold) AppendParameter(out, first, to.bold ? 1 : 22);
  if (to.underline != base.underline) AppendParameter(out, first, to.underline ? 4 : 24);
  if (to.blink != base.blink) AppendParameter(out, first, to.blink ? 5 : 25);
  if (to.reverse != base.reverse) AppendParameter(out, first, to.reverse ? 7 : 27);
  if (to.foreground != base.foreground) {
    // Foreground 9 gives 91, foreground 1 gives 31, and -1 gives 39, the default colour.
    int code = to.foreground < 0   ? 39
               : to.foreground < 8 ? 30 + to.foreground
                                   : 90 + (to.foreground - 8);
    AppendParameter(out, first, code);
  }
  if (to.background != base.background) {
    AppendParameter(out, first, to.background < 0 ? 49 : 40 + to.background);
  }
  out += 'm';
}

}  // namespace kirvo
