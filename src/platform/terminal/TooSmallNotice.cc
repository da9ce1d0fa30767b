/*
 * Builds the message for a window that is too small: the text is wrapped into lines, then placed
 * on a cleared terminal, centred vertically when there is room.
 */
#include "platform/terminal/TooSmallNotice.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/Screen.h"

namespace kirvo {

std::string TooSmallNotice(int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  std::string text = "KIRVO needs a window of at least " + std::to_string(Screen::kColumns) +
                     " columns and " + std::to_string(Screen::kRows) + " rows; this one is " +
                     std::to_string(columns) + " x " + std::to_string(rows) +
                     ". Please make it larger. (Ctrl+C ends KIRVO.)";

  // Words wrapped to the width; a word longer than a row is cut.
  std::vector<std::string> lines(1);
  std::istringstream words(text);
  std::string word;
  auto width = static_cast<std::size_t>(columns);
  while (words >> word) {
    std::string& line = lines.back();
    // The 1 counts the joining space. With width 10, "window" and "of" need 9 and share a line.
    // The code below goes back to lines.back() because emplace_back may invalidate the reference.
    if (!line.empty() && line.size() + 1 + word.size() > width) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word.substr(0, width - lines.back().size());
  }

  std::string out = "\x1b[0m\x1b[H\x1b[2J";
  // Three lines in ten rows start at row 4. When the lines fill or exceed the window they start at
  // row 1 and the surplus is dropped.
  int top = lines.size() < static_cast<std::size_t>(rows)
                ? (rows - static_cast<int>(lines.size())) / 2 + 1
                : 1;
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < rows; ++i) {
    out += "\x1b[" + std::to_string(top + static_cast<int>(i)) + "H";
    out += lines[i];
  }
  return out;
}

}  // namespace kirvo
