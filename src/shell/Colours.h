#pragma once
// The colour scheme of every screen, chosen by the display type (Session.ColourDisplay).
#include <string_view>

#include "model/World.h"

namespace kirvo {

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
// Yellow on green for help text on a colour display; the normal colours otherwise.
void HelpColours(World& world);
// Writes the text in the given colour on a colour display and in the normal colours on a
// monochrome one, then the normal colours again.
void WriteInColour(World& world, uint8_t colour, std::string_view text);

}  // namespace kirvo
