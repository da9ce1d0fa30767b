/*
 * Paints the frame line by line through a window of the box's full size, then narrows that window
 * to the blank inside.
 */
#include "editors/alphabet/PickerBox.h"

#include "platform/Cp437.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

void OpenPickerBox(World& world, int left, int top, int width, int height) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(left, top, left + width - 1, top + height - 1);
  const int inner = width - 2;
  for (int line = 1; line <= height; ++line) {
    con.GotoXY(1, line);
    if (line == 1) {
      con.Write(DoubleFrameRule("╔"_cp, "╗"_cp, inner));
    } else if (line == height) {
      con.Write(DoubleFrameRule("╚"_cp, "╝"_cp, inner));
    } else {
      con.Write(DoubleFramedText({}, inner));
    }
  }
  // A box at 17, 9 sized 47 by 7 leaves columns 18..62 and rows 10..14.
  con.SetWindow(left + 1, top + 1, left + width - 2, top + height - 2);
}

}  // namespace kirvo
