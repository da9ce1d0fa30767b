#include "ui/Box.h"

#include <algorithm>

#include "platform/Cp437.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

void SetBoxWindow(Console& console, int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, 1, Screen::kColumns);
  x2 = std::clamp(x2, x1, Screen::kColumns);
  y1 = std::clamp(y1, 1, Screen::kRows);
  y2 = std::clamp(y2, y1, Screen::kRows);
  console.SetWindow(x1, y1, x2, y2);
  console.ClearWindow();
}

void Close(World& world, bool restoreAll) {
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
  area.snapshot = world.console.Save();
  area.heapMark = world.model.arena.GetMark();
  area.inUse = true;
  SetBoxWindow(world.console, x1, y1, x2, y2);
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

void WriteLines(World& world, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) world.console.WriteLine(line);
}

std::string FrameRule(std::string_view left, std::string_view right, int inner) {
  std::string s(left);
  for (int i = 0; i < inner; ++i) s += "─"_cp;
  s += right;
  return s;
}

std::string FramedText(std::string_view text, int inner) {
  const auto width = static_cast<std::size_t>(std::max(inner, 0));
  std::string s("│"_cp);
  s += text.substr(0, width);
  s.resize(s.size() + width - std::min(width, text.size()), ' ');
  s += "│"_cp;
  return s;
}

}  // namespace kirvo
