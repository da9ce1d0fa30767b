#include "editors/alphabet/PickerBox.h"

#include <string>
#include <string_view>

#include "platform/Cp437.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

std::string FrameLine(std::string_view left, std::string_view fill, std::string_view right,
                      int inner) {
  std::string s(left);
  for (int i = 0; i < inner; ++i) s += fill;
  return s += right;
}

}  // namespace

void OpenPickerBox(World& world, int left, int top, int width, int height) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(left, top, left + width - 1, top + height - 1);
  const int inner = width - 2;
  for (int line = 1; line <= height; ++line) {
    con.GotoXY(1, line);
    if (line == 1) {
      con.Write(FrameLine("╔"_cp, "═"_cp, "╗"_cp, inner));
    } else if (line == height) {
      con.Write(FrameLine("╚"_cp, "═"_cp, "╝"_cp, inner));
    } else {
      con.Write(FrameLine("║"_cp, " ", "║"_cp, inner));
    }
  }
  con.SetWindow(left + 1, top + 1, left + width - 2, top + height - 2);
}

}  // namespace kirvo
