/*
 * Puts up a framed box of text lines, waits for a key, takes the box away and hands the key back.
 * ShowMessage does the sizing, placing and drawing; the other two only build its list of lines and
 * leave the placing to it.
 */
#include "ui/MessageBox.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kDefaultTopRow = 9;
constexpr int kMargin = 2;
constexpr int kMinWidth = 34;

}  // namespace

PcKey ShowMessage(World& world, int column, int row, const std::vector<std::string>& lines) {
  Console& console = world.console;
  // The text is cut rather than wrapped: the frame must stay whole on an 80-column screen.
  const int maxInner = Screen::kColumns - 2;
  // The inner width is the longest line plus a margin on both sides, from 32 up to 78. A longest
  // line of 40 gives 44 inside and 46 with the frame, so a centred box covers columns 18 to 63.
  int inner = kMinWidth - 2;
  for (const std::string& l : lines)
    inner = std::max(inner, std::min(maxInner, static_cast<int>(l.size()) + 2 * kMargin));
  const int width = inner + 2;
  // Two rows are kept for the frame; lines that do not fit are dropped from the end.
  const int rows = std::min(static_cast<int>(lines.size()), Screen::kRows - 2);
  const int left = column > 0 ? std::clamp(column, 1, Screen::kColumns - width + 1)
                              : (Screen::kColumns - width) / 2 + 1;
  const int top = std::clamp(row > 0 ? row : kDefaultTopRow, 1, Screen::kRows - rows - 1);

  // Read before NormalColours changes it, to be set again once the box is gone.
  const uint8_t callersColours = console.Attribute();
  NormalColours(world);
  OpenBox(world, left, top, left + width - 1, top + rows + 1);
  console.Write(FrameRule("┌"_cp, "┐"_cp, inner));
  for (int i = 0; i < rows; ++i) {
    console.GotoXY(1, 2 + i);
    console.Write("│"_cp);
    // Only the left margin is guaranteed: at the full inner width of 78 a line may run through the
    // right one, and is cut at 76 characters.
    const std::string_view text =
        std::string_view(lines[i]).substr(0, static_cast<std::size_t>(inner - kMargin));
    console.Write(std::string(kMargin, ' '));
    console.WriteGlyphs(text);
    console.Write(std::string(static_cast<std::size_t>(inner - kMargin) - text.size(), ' '));
    console.Write("│"_cp);
  }
  console.GotoXY(1, rows + 2);
  console.Write(FrameRule("└"_cp, "┘"_cp, inner));
  const PcKey key = WaitForAnyKey(world);
  CloseBoxRestoringAll(world);
  console.SetAttribute(callersColours);
  return key;
}

PcKey ShowMessageBox(World& world, std::initializer_list<std::string_view> lines) {
  return ShowMessage(world, 0, 0, std::vector<std::string>(lines.begin(), lines.end()));
}

PcKey ShowFileError(World& world, const FileError& error, std::string_view consequence,
                    std::string_view more) {
  std::vector<std::string> lines = {"File \"" + error.file + "\":", error.reason};
  // An empty line is skipped, so the box has three to five lines.
  for (std::string_view line : {consequence, more})
    if (!line.empty()) lines.emplace_back(line);
  lines.emplace_back("(Press any key to continue.)");
  return ShowMessage(world, 0, 0, lines);
}

}  // namespace kirvo
