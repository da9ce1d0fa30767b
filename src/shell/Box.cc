/*
 * Draws pop-up boxes and puts back what was under them, through one shared save area. Each OpenBox
 * needs its CloseBox even when it returned false, because refused opens are counted and closes use
 * up that count before one restores the screen.
 */
#include "shell/Box.h"

#include <algorithm>

namespace kirvo {

namespace {

// Each far edge is held to the near edge already clamped, so the window cannot turn inside out:
// rows 30 to 10 become 25 to 25.
void SetBoxWindow(Console& console, int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, 1, Screen::kColumns);
  x2 = std::clamp(x2, x1, Screen::kColumns);
  y1 = std::clamp(y1, 1, Screen::kRows);
  y2 = std::clamp(y2, y1, Screen::kRows);
  console.SetWindow(x1, y1, x2, y2);
  console.ClearWindow();
}

}  // namespace

bool OpenBox(World& world, int x1, int y1, int x2, int y2) {
  ScreenSaveArea& area = world.saveArea;
  if (area.inUse) {
    ++area.refusedOpens;
    SetBoxWindow(world.console, x1, y1, x2, y2);
    return false;
  }
  area.snapshot = world.console.Save();
  area.heapMark = world.model.arena.GetMark();
  area.inUse = true;
  SetBoxWindow(world.console, x1, y1, x2, y2);
  area.boxWindow = world.console.Window();
  return true;
}

void CloseBox(World& world) {
  ScreenSaveArea& area = world.saveArea;
  if (area.refusedOpens > 0) {
    --area.refusedOpens;
    const TextWindow& w = area.boxWindow;
    world.console.SetWindow(w.left, w.top, w.right, w.bottom);
    return;
  }
  if (!area.inUse) {
    world.console.FullWindow();
    return;
  }
  Console::Snapshot restore = area.snapshot;
  restore.window = TextWindow{};  // the whole screen
  // Keeps a colour change made while the box was open.
  restore.attr = world.console.Attribute();
  world.console.Restore(restore);
  world.model.arena.Release(area.heapMark);
  area.inUse = false;
}

bool BoxIsOpen(const World& world) {
  return world.saveArea.inUse;
}

void WriteLines(World& world, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) world.console.WriteLine(line);
}

}  // namespace kirvo
