/*
 * Saves the screen for a pop-up box and puts it back, and builds the frames and text drawn inside.
 * All state sits in the World's single save area: inUse marks the box that owns the saved screen,
 * and refusedOpens counts those opened on top of it. Each OpenBox needs one closing call whatever
 * it returned, because the closes are matched by that count alone. ShowDoubleBox runs the whole
 * cycle of open, draw, wait and close.
 */
#include "ui/Box.h"

#include <algorithm>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

void SetBoxWindow(Console& console, int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, 1, Screen::kColumns);
  // The lower bound is the x1 already clamped, so the window keeps at least one column and the
  // bounds stay in order, as std::clamp requires. On an 80-column screen, 90 to 95 becomes 80 to
  // 80.
  x2 = std::clamp(x2, x1, Screen::kColumns);
  y1 = std::clamp(y1, 1, Screen::kRows);
  y2 = std::clamp(y2, y1, Screen::kRows);
  console.SetWindow(x1, y1, x2, y2);
  console.ClearWindow();
}

// Undoes the latest OpenBox. After three opens in a row refusedOpens is 2, so the first two closes
// only set the first box's window again, without redrawing its text, and the third restores the
// screen.
void Close(World& world, bool restoreAll) {
  ScreenSaveArea& area = world.saveArea;
  if (area.refusedOpens > 0) {
    --area.refusedOpens;
    const TextWindow& w = area.boxWindow;
    world.console.SetWindow(w.left, w.top, w.right, w.bottom);
    return;
  }
  // A close with no box open restores nothing and merely widens the window to the full screen.
  if (!area.inUse) {
    world.console.FullWindow();
    return;
  }
  // Works on a copy, whose window and colours can be replaced while the saved cells and cursor are
  // kept.
  Console::Snapshot restore = area.snapshot;
  if (!restoreAll) {
    restore.window = TextWindow{};  // the whole screen
    restore.attr = world.console.Attribute();
  }
  world.console.Restore(restore);
  world.model.arena.Release(area.heapMark);
  area.inUse = false;
}

}  // namespace

bool OpenBox(World& world, int x1, int y1, int x2, int y2) {
  ScreenSaveArea& area = world.saveArea;
  if (area.inUse) {
    ++area.refusedOpens;
    SetBoxWindow(world.console, x1, y1, x2, y2);
    return false;
  }
  // Must come before SetBoxWindow, which clears the cells that are to be saved.
  area.snapshot = world.console.Save();
  area.heapMark = world.model.arena.GetMark();
  area.inUse = true;
  SetBoxWindow(world.console, x1, y1, x2, y2);
  // Read back from the console, so it holds the rectangle after clamping rather than the one asked
  // for.
  area.boxWindow = world.console.Window();
  return true;
}

void CloseBox(World& world) {
  Close(world, false);
}

void CloseBoxRestoringAll(World& world) {
  Close(world, true);
}

bool BoxIsOpen(const World& world) {
  return world.saveArea.inUse;
}

// The last line gets a line end too, so a box that fills its window has to write its bottom row
// separately.
void WriteLines(World& world, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) world.console.WriteLine(line);
}

namespace {

std::string Rule(std::string_view left, std::string_view right, std::string_view bar, int inner) {
  std::string s(left);
  for (int i = 0; i < inner; ++i) s += bar;
  s += right;
  return s;
}

std::string Framed(std::string_view text, std::string_view side, int inner) {
  const auto width = static_cast<std::size_t>(std::max(inner, 0));
  std::string s(side);
  s += text.substr(0, width);
  // Pads by the columns the text left free. With inner 5, "abc" gets 5 - 3 = 2 blanks, while
  // "abcdefg" was cut to 5 and gets none; either way the result is inner columns between the two
  // bars.
  s.resize(s.size() + width - std::min(width, text.size()), ' ');
  s += side;
  return s;
}

}  // namespace

std::string FrameRule(std::string_view left, std::string_view right, int inner) {
  return Rule(left, right, "─"_cp, inner);
}

std::string FramedText(std::string_view text, int inner) {
  return Framed(text, "│"_cp, inner);
}

std::string DoubleFrameRule(std::string_view left, std::string_view right, int inner) {
  return Rule(left, right, "═"_cp, inner);
}

std::string DoubleFramedText(std::string_view text, int inner) {
  return Framed(text, "║"_cp, inner);
}

void DrawDoubleBox(World& world, int column, int row, int inner,
                   std::initializer_list<std::string_view> lines) {
  Console& con = world.console;
  const int height = static_cast<int>(lines.size()) + 2;
  // Only the right and bottom edges are held to the screen here; column and row are used as given
  // and must lie on it.
  con.SetWindow(column, row, std::min(column + inner + 1, Screen::kColumns),
                std::min(row + height - 1, Screen::kRows));
  // Each line is placed, not written with a line end, so a box that reaches the bottom row of
  // the screen does not scroll.
  con.GotoXY(1, 1);
  con.WriteGlyphs(DoubleFrameRule("╔"_cp, "╗"_cp, inner));
  int y = 2;
  for (std::string_view line : lines) {
    con.GotoXY(1, y++);
    con.WriteGlyphs(DoubleFramedText(line, inner));
  }
  con.GotoXY(1, y);
  con.WriteGlyphs(DoubleFrameRule("╚"_cp, "╝"_cp, inner));
  con.GotoXY(2, 2);
}

PcKey ShowDoubleBox(World& world, int column, int row, int inner,
                    std::initializer_list<std::string_view> lines) {
  const int height = static_cast<int>(lines.size()) + 2;
  // The same rectangle that DrawDoubleBox sets for itself: column 10 with inner 30 spans 10 to 41,
  // which is 30 columns and two bars.
  OpenBox(world, column, row, column + inner + 1, row + height - 1);
  DrawDoubleBox(world, column, row, inner, lines);
  const PcKey k = WaitForAnyKey(world);
  CloseBox(world);
  return k;
}

}  // namespace kirvo
