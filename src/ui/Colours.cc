/*
 * Sets the console's attribute according to the display type, which is read from the session at
 * each call, so a changed setting shows from the next call on. The functions that write text end
 * by setting the normal colours, not the colours the caller had. HighlightColours and HelpColours
 * only set an attribute, which stays in force until something else changes it.
 */
#include "ui/Colours.h"

namespace kirvo {

void NormalColours(World& world) {
  world.console.SetAttribute(NormalAttribute(world.session.ColourDisplay));
}

void HighlightColours(World& world) {
  if (world.session.ColourDisplay) {
    world.console.SetBackground(kRed);
  } else {
    world.console.SetTextColour(kBlack);
    world.console.SetBackground(kLightGrey);
  }
}

void WriteHighlighted(World& world, std::string_view text) {
  HighlightColours(world);
  world.console.Write(text);
  NormalColours(world);
}

void WriteBlinking(World& world, std::string_view text) {
  uint8_t colour = world.session.ColourDisplay ? kWhite : kLightGrey;
  world.console.SetTextColour(static_cast<uint8_t>(colour + kBlink));
  world.console.Write(text);
  NormalColours(world);
}

void WriteListEntry(World& world, std::string_view text, bool current) {
  Console& con = world.console;
  if (current) {
    HighlightColours(world);
    con.WriteGlyphs(text);
  } else if (!text.empty()) {
    // An empty entry must not get here, as text[0] would read past its end; a one-letter entry
    // leaves substr(1) empty, which is valid.
    con.SetAttribute(MarkedLetterAttribute(world.session.ColourDisplay));
    con.WriteGlyph(static_cast<uint8_t>(text[0]));
    NormalColours(world);
    con.WriteGlyphs(text.substr(1));
  }
  NormalColours(world);
}

void HelpColours(World& world) {
  if (world.session.ColourDisplay) {
    world.console.SetTextColour(kYellow);
    world.console.SetBackground(kGreen);
  } else {
    NormalColours(world);
  }
}

void WriteInColour(World& world, uint8_t colour, std::string_view text) {
  if (world.session.ColourDisplay) world.console.SetTextColour(colour);
  world.console.Write(text);
  NormalColours(world);
}

}  // namespace kirvo
