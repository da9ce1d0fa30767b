/*
 * Draws the progress lines, the memory figure and the messages shown while a model loads.
 * BeginLoadingScreen sets the text window that the progress lines scroll in, and EndLoadingScreen
 * gives the whole screen back. Between them, the drawing functions share the console's window and
 * cursor, so whatever leaves the progress window must put both back. Messages block until a key is
 * pressed.
 */
#include "model/LoadingScreen.h"

#include <string>

#include "platform/Cp437.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// With its borders the warning box covers columns 1 to 62 and so overlaps the Memory box, which
// spans 58 to 79.
constexpr int kBoxLeft = 1, kBoxTop = 5, kBoxInner = 60;
constexpr int kTextLeft = 4, kTextTop = 7, kTextRight = 60;
constexpr int kMemoryLeft = 58, kMemoryTop = 8, kMemoryInner = 20;
constexpr std::string_view kCaution = "CAUTION:";

std::string Rule(std::string_view left, std::string_view right, int inner) {
  std::string s(left);
  for (int i = 0; i < inner; ++i) s += "─"_cp;
  s += right;
  return s;
}

// The text is cut or padded to the inner width so that the right border lines up; in the Memory
// box, "  Memory = " leaves 9 of the 20 columns for the figure.
std::string Framed(std::string_view text, int inner) {
  std::string s;
  s += "│"_cp;
  std::string body(text.substr(0, static_cast<std::size_t>(inner)));
  body.resize(static_cast<std::size_t>(inner), ' ');
  s += body;
  s += "│"_cp;
  return s;
}

void SetProgressWindow(Console& console) {
  console.SetWindow(1, 1, kProgressRight, Screen::kRows);
}

void WaitForKey(World& world) {
  world.session.LastKey = world.console.ReadFullKey().ch;
}

}  // namespace

void BeginLoadingScreen(World& world) {
  SetProgressWindow(world.console);
}

void EndLoadingScreen(World& world) {
  Console& console = world.console;
  const TextWindow w = console.Window();
  // The cursor is relative to the window, so its screen position must be worked out before the
  // window changes: in a window starting at row 3, cursor row 4 is screen row 6.
  const int column = w.left + console.WhereX() - 1, row = w.top + console.WhereY() - 1;
  console.FullWindow();
  console.GotoXY(column, row);
}

void ShowLoadingProgress(World& world, std::string_view ruleName, std::string_view memoryFigure) {
  Console& console = world.console;
  console.Write("Loading Rule \"");
  console.Write(ruleName);
  console.WriteLine("\"");
  // Taken after the line break, so that the next progress line starts below this one.
  const TextWindow progress = console.Window();
  const int x = console.WhereX(), y = console.WhereY();

  console.FullWindow();
  console.GotoXY(kMemoryLeft, kMemoryTop);
  console.Write(Rule("┌"_cp, "┐"_cp, kMemoryInner));
  console.GotoXY(kMemoryLeft, kMemoryTop + 1);
  console.Write(Framed("  Memory = " + std::string(memoryFigure), kMemoryInner));
  console.GotoXY(kMemoryLeft, kMemoryTop + 2);
  console.Write(Rule("└"_cp, "┘"_cp, kMemoryInner));

  // The window goes first because x and y are relative to it.
  console.SetWindow(progress.left, progress.top, progress.right, progress.bottom);
  console.GotoXY(x, y);
}

void ShowWarningBox(World& world, WarningBoxShape shape,
                    std::initializer_list<std::string_view> text) {
  Console& console = world.console;
  const Console::Snapshot saved = console.Save();
  console.FullWindow();
  int row = kBoxTop;
  auto line = [&](const std::string& s) {
    console.GotoXY(kBoxLeft, row++);
    console.Write(s);
  };
  line(Rule("┌"_cp, "┐"_cp, kBoxInner));
  line(Framed("  WARNING:", kBoxInner));
  // The blank lines are the room for the text, which starts on the first of them: 5 give rows 7 to
  // 11, and a longer text would run over the lines below.
  for (int i = 0; i < shape.blankLines; ++i) line(Framed("", kBoxInner));
  if (shape.quitLine) line(Framed("  You must quit loading Makeup and edit the rule.", kBoxInner));
  line(Framed("  (Press any key to continue.)", kBoxInner));
  line(Rule("└"_cp, "┘"_cp, kBoxInner));

  console.SetWindow(kTextLeft, kTextTop, kTextRight, Screen::kRows);
  for (std::string_view t : text) console.WriteLine(t);
  WaitForKey(world);
  console.Restore(saved);
}

void ShowPlainLines(World& world, std::initializer_list<std::string_view> lines) {
  Console& console = world.console;
  bool first = true;
  for (std::string_view l : lines) {
    // Only the first line is tested, and the word is cut off after it is written so that the rest
    // follows in the old colours.
    if (first && l.substr(0, kCaution.size()) == kCaution) {
      const uint8_t attr = console.Attribute();
      console.SetTextColour(
          static_cast<uint8_t>((world.session.ColourDisplay ? kWhite : kLightGrey) | kBlink));
      console.Write(kCaution);
      console.SetAttribute(attr);
      l.remove_prefix(kCaution.size());
    }
    console.WriteLine(l);
    first = false;
  }
  WaitForKey(world);
}

}  // namespace kirvo
