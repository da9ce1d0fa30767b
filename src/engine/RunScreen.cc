/*
 * Sets colours and writes text for the run screens. The highlighting and blinking writers change
 * the console's colours, write, and put the normal ones back, so a caller need not restore them.
 * Words take another path, which replaces some bytes before they reach the console.
 */
#include "engine/RunScreen.h"

#include "engine/EngineMessages.h"

namespace kirvo {

namespace {

bool ConsoleActsOn(uint8_t ch) {
  return ch == 7 || ch == 8 || ch == 10 || ch == 13;
}

}  // namespace

void RunNormalColours(World& world) {
  world.console.SetAttribute(EngineColours::Normal(world.session.ColourDisplay));
}

void WriteRunHighlighted(World& world, std::string_view text) {
  if (world.session.ColourDisplay) {
    world.console.SetBackground(kRed);
  } else {
    world.console.SetTextColour(kBlack);
    world.console.SetBackground(kLightGrey);
  }
  world.console.Write(text);
  RunNormalColours(world);
}

void WriteRunBlinking(World& world, std::string_view text) {
  const uint8_t colour = world.session.ColourDisplay ? kWhite : kLightGrey;
  world.console.SetTextColour(static_cast<uint8_t>(colour | kBlink));
  world.console.Write(text);
  RunNormalColours(world);
}

void WriteWordChar(Console& console, uint8_t ch) {
  console.WriteChar(ConsoleActsOn(ch) ? '?' : ch);
}

// Stretches between replaced bytes are written whole: a, b, bell, c comes out as "ab", '?' and,
// after the loop, "c".
void WriteWord(Console& console, std::string_view word) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (!ConsoleActsOn(static_cast<uint8_t>(word[i]))) continue;
    console.Write(word.substr(start, i - start));
    console.WriteChar('?');
    start = i + 1;
  }
  console.Write(word.substr(start));
}

}  // namespace kirvo
