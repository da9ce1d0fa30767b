/*
 * Draws a framed box over the console, waits for a key and puts the screen back. ShowFileError and
 * ShowMessageBox only arrange the lines; ShowMessageBoxAt does the drawing, enclosed by its Save
 * and Restore.
 */
#include "model/MessageBox.h"

#include <algorithm>

#include "platform/Cp437.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kDefaultTopRow = 9;
constexpr int kMargin = 2;
constexpr int kMinWidth = 34;

std::string Repeat(std::string_view piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

}  // namespace

PcKey ShowMessageBoxAt(Console& console, int column, int row,
                       const std::vector<std::string>& lines) {
  const Console::Snapshot saved = console.Save();
  // The text is cut rather than wrapped: the frame must stay whole on an 80-column screen.
  const int maxInner = Screen::kColumns - 2;
  // The two border columns are not counted in inner: a longest line of 40 characters gives 44 with
  // its margins and a width of 46, while 20 characters fall back to 32 and 34.
  int inner = kMinWidth - 2;
  for (const std::string& l : lines)
    inner = std::max(inner, std::min(maxInner, static_cast<int>(l.size()) + 2 * kMargin));
  const int width = inner + 2;
  const int rows = std::min(static_cast<int>(lines.size()), Screen::kRows - 2);
  const int left = column > 0 ? std::clamp(column, 1, Screen::kColumns - width + 1)
                              : (Screen::kColumns - width) / 2 + 1;
  // The largest top puts the bottom border on the last screen row; capping rows at two below the
  // screen height keeps that limit at 1 or more.
  const int top = std::clamp(row > 0 ? row : kDefaultTopRow, 1, Screen::kRows - rows - 1);

  console.FullWindow();
  console.GotoXY(left, top);
  console.Write("┌"_cp);
  console.Write(Repeat("─"_cp, inner));
  console.Write("┐"_cp);
  for (int i = 0; i < rows; ++i) {
    std::string text(kMargin, ' ');
    // A line too long for the box may use up the right margin but keeps the left one; the padding
    // after it lines up the right border.
    text += std::string_view(lines[i]).substr(0, static_cast<std::size_t>(inner - kMargin));
    text.resize(static_cast<std::size_t>(inner), ' ');
    // Names and reasons come from outside; bytes the console acts on must not move the box.
    for (char& c : text)
      if (c == 7 || c == 8 || c == 10 || c == 13) c = '?';
    console.GotoXY(left, top + 1 + i);
    console.Write("│"_cp);
    console.Write(text);
    console.Write("│"_cp);
  }
  console.GotoXY(left, top + 1 + rows);
  console.Write("└"_cp);
  console.Write(Repeat("─"_cp, inner));
  console.Write("┘"_cp);

  PcKey key = console.ReadFullKey();
  console.Restore(saved);
  return key;
}

PcKey ShowMessageBox(Console& console, std::initializer_list<std::string_view> lines) {
  return ShowMessageBoxAt(console, 0, 0, std::vector<std::string>(lines.begin(), lines.end()));
}

PcKey ShowFileError(Console& console, const FileError& error, std::string_view consequence) {
  const std::string fileLine = "File \"" + error.file + "\":";
  // Without a consequence its row is left out rather than shown blank.
  if (consequence.empty())
    return ShowMessageBox(console, {fileLine, error.reason, "(Press any key to continue.)"});
  return ShowMessageBox(console,
                        {fileLine, error.reason, consequence, "(Press any key to continue.)"});
}

}  // namespace kirvo
