/*
 * Shows the alphabet's letters in a box and moves a highlight along them until Enter or Esc.
 * ChooseLetter owns the window and the loop, DrawLetters repaints the whole strip for each key,
 * and LetterStripStep works out the new position without touching the screen. Only Enter writes
 * the caller's letter.
 */
#include "editors/makeup/LetterStrip.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kStripTop = 22;
constexpr int kLeap = 5;  // Tab and Ctrl+arrows
// A strip wider than this would leave the screen: the box takes four columns more.
constexpr int kMostLetters = Screen::kColumns - 6;

std::string Repeated(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

void DrawBox(World& world, int n) {
  Console& con = world.console;
  con.GotoXY(1, 1);
  con.Write(std::string("╔"_cp) + Repeated("═"_cp, n + 2) + std::string("╗"_cp));
  con.GotoXY(1, 2);
  con.Write(std::string("║ "_cp) + std::string(static_cast<std::size_t>(n), ' ') +
            std::string(" ║"_cp));
  con.GotoXY(1, 3);
  con.Write(std::string("╚"_cp) + Repeated("═"_cp, n + 2) + std::string("╝"_cp));
}

void DrawLetters(World& world, std::string_view letters, int current) {
  Console& con = world.console;
  con.GotoXY(3, 2);
  for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
    if (i == current) HighlightColours(world);
    con.WriteLetter(static_cast<uint8_t>(letters[static_cast<std::size_t>(i)]));
    // Reset after each letter, so that the highlight covers one letter and normal colours are left
    // behind.
    NormalColours(world);
  }
}

}  // namespace

int LetterStripStep(int current, int count, PcKey key) {
  // Guards the remainders below against a count of zero.
  if (count <= 0) return 0;
  const bool extended = key.ch == 0;
  // Single steps wrap round, leaps stop at the ends: of 26 letters, Left from 0 gives 25, while
  // Tab from 23 gives 25 and not 2. Adding count before subtracting keeps the remainder from going
  // negative.
  if (extended && key.scan == scan::kLeft) return (current + count - 1) % count;
  if (extended && key.scan == scan::kRight) return (current + 1) % count;
  if (extended && key.scan == scan::kHome) return 0;
  if (extended && key.scan == scan::kEnd) return count - 1;
  if ((extended && key.scan == scan::kCtrlRight) || key.ch == key::kTab)
    return std::min(current + kLeap, count - 1);
  if (extended && (key.scan == scan::kCtrlLeft || key.scan == scan::kShiftTab))
    return std::max(current - kLeap, 0);
  return current;
}

void ChooseLetter(World& world, uint8_t& letter) {
  const std::string_view letters =
      world.alphabet.LetterString.view().substr(0, static_cast<std::size_t>(kMostLetters));
  const int n = static_cast<int>(letters.size());
  // With no letters there is nothing to choose, and the window has not been touched yet.
  if (n == 0) return;
  Console& con = world.console;
  const TextWindow editor = con.Window();
  // For 26 letters this is 27: the window starts at column 25 and the letters, from its column 3,
  // stand at 27 to 52. On 80 columns the widest strip, 74 letters, gives 3 and a window from
  // column 1.
  const int column = (79 - n + 1) / 2;  // the nearest to (79 - n) / 2, halves upwards
  NormalColours(world);
  con.SetWindow(column - 2, kStripTop, Screen::kColumns, Screen::kRows);
  DrawBox(world, n);
  const auto at = letters.find(static_cast<char>(letter));
  int current = at == std::string_view::npos ? 0 : static_cast<int>(at);
  for (;;) {
    DrawLetters(world, letters, current);
    const PcKey key = WaitForAnyKey(world);
    if (key.ch == key::kEnter) {
      letter = static_cast<uint8_t>(letters[static_cast<std::size_t>(current)]);
      break;
    }
    if (key.ch == key::kEsc) break;
    current = LetterStripStep(current, n, key);
  }
  // Only the window is restored; the strip itself is still on the screen at return.
  con.SetWindow(editor.left, editor.top, editor.right, editor.bottom);
}

}  // namespace kirvo
