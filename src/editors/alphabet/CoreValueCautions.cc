/*
 * Shows the cautions one after another, each as a box that waits for a key before the grid is
 * drawn back over it. CoreValues decides which letters are concerned and gives their numbers; the
 * code here turns those into characters and draws. StartCaution narrows the console to the box and
 * EndCaution widens it again, so each Show function, which leaves the window narrowed, has to be
 * followed by EndCaution.
 */
#include "editors/alphabet/CoreValueCautions.h"

#include "editors/alphabet/CoreValues.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// Letter numbers count from 1 while LetterString is indexed from 0, so letter must be at least 1
// and at most the letter count.
uint8_t Letter(const World& world, int letter) {
  return static_cast<uint8_t>(world.alphabet.LetterString[letter - 1]);
}

// The letter as the user sees it in the grid, between double quotes.
void WriteQuotedLetter(World& world, uint8_t letter) {
  world.console.Write("\"");
  world.console.WriteGlyph(letter);
  world.console.Write("\"");
}

// The grid stays under the box; the column the window holds beyond the frame is not cleared.
void StartCaution(World& world, int x1, int y1, int x2, int y2) {
  NormalColours(world);
  world.console.SetWindow(x1, y1, x2, y2);
  world.console.GotoXY(1, 1);
}

// The key is awaited while the box is still on the screen. The full window comes back before
// drawGrid runs, so that the grid is drawn in screen positions and not inside the box.
void EndCaution(World& world, const std::function<void()>& drawGrid) {
  WaitForAnyKey(world);
  world.console.FullWindow();
  drawGrid();
}

void ShowNeedsCoreValues(World& world, uint8_t letter) {
  Console& con = world.console;
  // Rows 8 to 15 hold exactly the eight lines of the box. That is why the bottom border goes out
  // with Write: a line end on the last row of the window would scroll the box.
  StartCaution(world, 19, 8, 62, 15);
  con.WriteLine("╔═════════════════════════════════════════╗"_cp);
  con.Write("║"_cp);
  WriteBlinking(world, "  CAUTION:");
  con.WriteLine("                               ║"_cp);
  con.Write("║  Character "_cp);
  WriteQuotedLetter(world, letter);
  con.WriteLine(" needs Core Values (#/=)  ║"_cp);
  WriteLines(world, {
                        "║  if used for output.                    ║"_cp,
                        "║                                         ║"_cp,
                        "║  (Press any key to continue.)           ║"_cp,
                        "║                                         ║"_cp,
                    });
  con.Write("╚═════════════════════════════════════════╝"_cp);
}

// The quoted letters take three cells each, and the padding counts on it: 17 + 3 + 5 + 3 + 15
// makes the 43 columns of the frame. The 13 lines fill rows 6 to 18, again with no line end after
// the last.
void ShowDuplication(World& world, uint8_t first, uint8_t second) {
  Console& con = world.console;
  StartCaution(world, 19, 6, 62, 18);
  const std::string_view blank = "║                                         ║"_cp;
  WriteLines(world, {"╔═════════════════════════════════════════╗"_cp, blank});
  con.Write("║ "_cp);
  WriteBlinking(world, "  CAUTION:");
  con.WriteLine("                              ║"_cp);
  con.WriteLine(blank);
  con.Write("║   DUPLICATION, "_cp);
  WriteQuotedLetter(world, first);
  con.Write(" and ");
  WriteQuotedLetter(world, second);
  con.WriteLine("              ║"_cp);
  WriteLines(world, {
                        blank,
                        "║   Characters must differ in             ║"_cp,
                        "║   at least one Core Value (#/=)         ║"_cp,
                        "║   if both are used for output.          ║"_cp,
                        blank,
                        "║   (Press any key to continue.)          ║"_cp,
                        blank,
                    });
  con.Write("╚═════════════════════════════════════════╝"_cp);
}

}  // namespace

void ShowCoreValueCautions(World& world, const std::function<void()>& drawGrid) {
  for (int letter : LettersWithoutCoreValues(world.alphabet)) {
    ShowNeedsCoreValues(world, Letter(world, letter));
    EndCaution(world, drawGrid);
  }
  // A letter from the loop above never turns up in this pair, since a duplication needs a Core
  // Value that both letters share.
  if (const auto pair = FirstDuplication(world.alphabet)) {
    ShowDuplication(world, Letter(world, pair->first), Letter(world, pair->second));
    EndCaution(world, drawGrid);
  }
}

}  // namespace kirvo
