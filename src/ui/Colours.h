#pragma once
// The colour scheme of every screen, chosen by the display type (Session.ColourDisplay).
#include <cstdint>
#include <string_view>

#include "model/World.h"

namespace kirvo {

// The attributes of the two schemes, for screens that set them whole.
// White on blue on a colour display, light grey on black on a monochrome one.
constexpr uint8_t NormalAttribute(bool colourDisplay) {
  return colourDisplay ? 0x1F : 0x07;
}
// A letter shown marked in a derivation: light cyan on blue, or black on light grey.
constexpr uint8_t MarkedLetterAttribute(bool colourDisplay) {
  return colourDisplay ? 0x1B : 0x70;
}

// White on blue on a colour display, light grey on black on a monochrome one.
void NormalColours(World& world);
// Red background with the text colour kept on a colour display; black on light grey otherwise.
void HighlightColours(World& world);
// Writes the text at the cursor, without a line end, in the highlight colours, then goes back
// to the normal colours.
void WriteHighlighted(World& world, std::string_view text);
// An eye-catching word: blinking bright white on a colour display, blinking light grey on a
// monochrome one, then the normal colours again.
void WriteBlinking(World& world, std::string_view text);
// An entry of a list or menu: highlighted whole when it is the current one; otherwise its
// initial in light cyan (black on light grey on a monochrome display, where the highlight
// stands for colour) and the rest in the normal colours. Drawn as glyphs.
void WriteListEntry(World& world, std::string_view text, bool current);
// Yellow on green for help text on a colour display; the normal colours otherwise.
void HelpColours(World& world);
// Writes the text in the given colour on a colour display and in the normal colours on a
// monochrome one, then the normal colours again.
void WriteInColour(World& world, uint8_t colour, std::string_view text);

}  // namespace kirvo
