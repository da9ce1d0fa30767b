/*
 * Shows the progress of loading a model: rule lines scroll in a text window at the left, a memory
 * box is redrawn beside it after each rule, and messages hold things up until a key. BeginRules
 * narrows the window, RuleRead and Progress write at its cursor, and EndRules widens it again
 * without losing the place reached. Warnings and notices are boxes that are taken away after the
 * key, while the text of Lines stays on the screen. The console's window and cursor are shared
 * state, so RuleRead, which leaves the window to draw the memory box, puts both back.
 */
#include "ui/LoadingScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/CharacterMap.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kBoxLeft = 1, kBoxTop = 5, kBoxInner = 60;
// The box spans columns 1 to 62 and its text columns 4 to 60, so a row holds 60 - 4 + 1 = 57
// characters. Row 7 is the first one below the frame's top (row 5) and the WARNING line (row 6).
constexpr int kTextLeft = 4, kTextTop = 7, kTextRight = 60;
constexpr int kTextWidth = kTextRight - kTextLeft + 1;
// Columns 58 to 79, clear of the progress window, which ends at column 55.
constexpr int kMemoryLeft = 58, kMemoryTop = 8, kMemoryInner = 20;
constexpr std::string_view kCaution = "CAUTION:";

// The text of a warning as the rows of its window hold it: a line too long for the window is
// broken at its last blank that fits (at the width when it has none), so that no word is cut
// and nothing runs into the lines of the box below the text.
std::vector<std::string_view> TextRows(std::initializer_list<std::string_view> text) {
  std::vector<std::string_view> rows;
  for (std::string_view line : text) {
    // The body runs at least once, so an empty line still takes a row. The rows are views into the
    // caller's text, which must outlive them.
    do {
      std::size_t cut = std::min<std::size_t>(line.size(), kTextWidth);
      if (cut < line.size()) {
        // The search looks one character past the width: a blank at index 57 means that the first
        // 57 characters fit whole. A blank at index 0 is not taken, as a cut of 0 would never
        // shorten the line and the loop would not end.
        const std::size_t blank = line.substr(0, cut + 1).rfind(' ');
        if (blank != std::string_view::npos && blank > 0) cut = blank;
      }
      rows.push_back(line.substr(0, cut));
      line.remove_prefix(cut);
      if (!rows.back().empty() && !line.empty() && line.front() == ' ') line.remove_prefix(1);
    } while (!line.empty());
  }
  return rows;
}

}  // namespace

void LoadingScreen::BeginRules() {
  world_.console.SetWindow(1, 1, kProgressRight, Screen::kRows);
}

void LoadingScreen::EndRules() {
  Console& console = world_.console;
  // The cursor counts from the window's corner, so its place on the screen has to be worked out
  // before FullWindow replaces that window.
  const TextWindow w = console.Window();
  const int column = w.left + console.WhereX() - 1, row = w.top + console.WhereY() - 1;
  console.FullWindow();
  console.GotoXY(column, row);
}

void LoadingScreen::RuleRead(std::string_view name, std::string_view memoryFigure) {
  Console& console = world_.console;
  console.Write("Loading Rule \"");
  console.WriteGlyphs(name);
  console.WriteLine("\"");
  // Noted after the rule's line is written, so that the next one goes below it.
  const TextWindow progress = console.Window();
  const int x = console.WhereX(), y = console.WhereY();

  console.FullWindow();
  console.GotoXY(kMemoryLeft, kMemoryTop);
  console.Write(FrameRule("┌"_cp, "┐"_cp, kMemoryInner));
  console.GotoXY(kMemoryLeft, kMemoryTop + 1);
  console.Write(FramedText("  Memory = " + std::string(memoryFigure), kMemoryInner));
  console.GotoXY(kMemoryLeft, kMemoryTop + 2);
  console.Write(FrameRule("└"_cp, "┘"_cp, kMemoryInner));

  console.SetWindow(progress.left, progress.top, progress.right, progress.bottom);
  console.GotoXY(x, y);
  console.PresentIfDue();
}

void LoadingScreen::Progress(std::string_view line) {
  world_.console.WriteLine(line);
}

void LoadingScreen::Warning(WarningBoxShape shape, std::initializer_list<std::string_view> text) {
  Console& console = world_.console;
  const std::vector<std::string_view> rows = TextRows(text);
  // The blank lines are the room of the text; a text that needs more rows gets them, as far
  // as the screen goes, rather than running over the lines below it.
  const int fixedRows = 4 + (shape.quitLine ? 1 : 0);
  // With 5 rows of text, a shape of 3 blank lines and no quit line, 5 lines are made and the
  // bottom is row 5 + 4 + 5 - 1 = 13. The shape's own blankLines must not exceed the upper limit,
  // as std::clamp needs its bounds in order.
  const int blankLines = std::clamp(static_cast<int>(rows.size()), shape.blankLines,
                                    Screen::kRows - kBoxTop + 1 - fixedRows);
  const int bottom = kBoxTop + fixedRows + blankLines - 1;
  OpenBox(world_, kBoxLeft, kBoxTop, kBoxLeft + kBoxInner + 1, bottom);
  int row = 1;
  auto line = [&](const std::string& s) {
    console.GotoXY(1, row++);
    console.Write(s);
  };
  line(FrameRule("┌"_cp, "┐"_cp, kBoxInner));
  line(FramedText("  WARNING:", kBoxInner));
  for (int i = 0; i < blankLines; ++i) line(FramedText("", kBoxInner));
  if (shape.quitLine)
    line(FramedText("  You must quit loading Makeup and edit the rule.", kBoxInner));
  line(FramedText("  (Press any key to continue.)", kBoxInner));
  line(FrameRule("└"_cp, "┘"_cp, kBoxInner));

  console.SetWindow(kTextLeft, kTextTop, kTextRight, kTextTop + blankLines - 1);
  // Rows beyond the room are left out; with fewer rows than blank lines, the rest stay blank.
  for (int i = 0; i < blankLines && i < static_cast<int>(rows.size()); ++i) {
    console.GotoXY(1, i + 1);
    console.WriteGlyphs(rows[static_cast<std::size_t>(i)]);
  }
  WaitForAnyKey(world_);
  CloseBoxRestoringAll(world_);
}

void LoadingScreen::Lines(std::initializer_list<std::string_view> lines) {
  Console& console = world_.console;
  bool first = true;
  for (std::string_view l : lines) {
    // Only the first line can have the blinking word; it is written separately and taken off the
    // line, so that it does not appear twice.
    if (first && l.substr(0, kCaution.size()) == kCaution) {
      WriteBlinking(world_, kCaution);
      l.remove_prefix(kCaution.size());
    }
    console.WriteGlyphs(l);
    console.WriteLine();
    first = false;
  }
  WaitForAnyKey(world_);
}

void LoadingScreen::Notice(std::initializer_list<std::string_view> lines) {
  ShowMessageBox(world_, lines);
}

void LoadingScreen::Utf8Notice(std::initializer_list<std::string_view> lines) {
  const CharacterMap none;
  std::vector<std::string> shown;
  // Converted before the box is sized, because ShowMessage counts bytes as columns: "ñ" is two
  // bytes in UTF-8 but one in code page 437.
  for (std::string_view line : lines) shown.push_back(none.LineToLetters(line));
  ShowMessage(world_, 0, 0, shown);
}

void LoadingScreen::FileTrouble(const FileError& error, std::string_view consequence) {
  ShowFileError(world_, error, consequence);
}

}  // namespace kirvo
