#include "shell/MessageBox.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "shell/AnyKey.h"
#include "shell/Box.h"
#include "shell/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// Room inside a frame on the 80-column screen, one column being kept free beside it.
constexpr int kWidestText = Screen::kColumns - 5;

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace

std::string FrameTop(int inner) {
  return std::string("┌"_cp) + Repeat("─"_cp, inner + 2) + std::string("┐"_cp);
}

std::string FrameBottom(int inner) {
  return std::string("└"_cp) + Repeat("─"_cp, inner + 2) + std::string("┘"_cp);
}

std::string FramedText(std::string_view text, int inner) {
  std::string body(text.substr(0, static_cast<size_t>(std::max(inner, 0))));
  body.resize(static_cast<size_t>(std::max(inner, 0)), ' ');
  // Names and reasons come from outside; the bytes the console acts on must not move the box.
  for (char& c : body)
    if (c == 7 || c == 8 || c == 10 || c == 13) c = '?';
  return std::string("│ "_cp) + body + std::string(" │"_cp);
}

void ShowMessage(World& world, int x, int y, const std::vector<std::string>& lines) {
  int inner = 0;
  for (const auto& l : lines) inner = std::max(inner, static_cast<int>(l.size()));
  inner = std::min(inner, kWidestText);
  int width = inner + 4;
  int height = static_cast<int>(std::min<size_t>(lines.size(), Screen::kRows - 3)) + 2;
  x = std::clamp(x, 1, Screen::kColumns - width);
  y = std::clamp(y, 1, Screen::kRows - height);
  NormalColours(world);
  // One column and one row more than the frame, so that no line end scrolls the box.
  OpenBox(world, x, y, x + width, y + height);
  world.console.WriteLine(FrameTop(inner));
  for (int i = 0; i < height - 2; ++i) world.console.WriteLine(FramedText(lines[i], inner));
  world.console.WriteLine(FrameBottom(inner));
  WaitForAnyKey(world);
  CloseBox(world);
}

}  // namespace kirvo
