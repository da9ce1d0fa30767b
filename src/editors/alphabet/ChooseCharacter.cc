/*
 * Runs the menu that comes before the pickers: the frame is drawn once, then a loop redraws the
 * items and reads a key until Esc returns 0 or Enter leaves the loop. The table kKinds ties each
 * menu line to its picker, so the item drawing, the wrap-around and the final call all follow it.
 * The menu itself never calls drawGrid; it hands it on to the picker chosen.
 */
#include "editors/alphabet/ChooseCharacter.h"

#include <array>
#include <string_view>

#include "editors/alphabet/PickByNumber.h"
#include "editors/alphabet/PickLetterLike.h"
#include "editors/alphabet/PickSymbols.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

using Picker = uint8_t (*)(World&, const std::function<void()>&);

struct Kind {
  std::string_view item;
  Picker picker;
};

constexpr std::array<Kind, 4> kKinds = {{
    {"LETTER-LIKE", PickLetterLike},
    {"NUMERAL/MATHEMATICAL", PickNumeral},
    {"OTHER TYPOGRAPHICAL", PickTypographical},
    {"OTHER ASCII", PickByNumber},
}};

// The frame covers rows 4 to 17, and the four items stand inside it on rows 9, 11, 13 and 15. A
// fifth kind would need row 17, which is the bottom border.
constexpr int kMenuLeft = 27, kMenuTop = 4;
constexpr int kItemColumn = 30, kFirstItemRow = 9, kItemSpacing = 2;

void DrawMenu(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(kMenuLeft, kMenuTop, Screen::kColumns, Screen::kRows);
  con.GotoXY(1, 1);
  WriteLines(world, {"   ╔═══════════════════╗"_cp, "   ║ KIND OF CHARACTER ║"_cp,
                     "   ║    TO INSERT?     ║"_cp, "╔══╩═══════════════════╩══╗"_cp});
  for (int line = 0; line < 9; ++line) con.WriteLine("║                         ║"_cp);
  con.Write("╚═════════════════════════╝"_cp);
  con.FullWindow();
}

void DrawItems(World& world, std::size_t selected) {
  Console& con = world.console;
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    con.GotoXY(kItemColumn, kFirstItemRow + kItemSpacing * static_cast<int>(i));
    if (i == selected) {
      WriteHighlighted(world, kKinds[i].item);
    } else {
      con.Write(kKinds[i].item);
    }
  }
}

}  // namespace

uint8_t ChooseCharacter(World& world, const std::function<void()>& drawGrid) {
  DrawMenu(world);
  std::size_t selected = 0;
  for (;;) {
    DrawItems(world, selected);
    const PcKey key = WaitForAnyKey(world);
    if (key.ch == key::kEsc) return 0;
    if (key.ch == key::kEnter) break;
    if (key.ch != 0) continue;
    // The size is added before 1 is taken off because the index is unsigned: from item 0, (0 + 4 -
    // 1) % 4 gives 3, the last item.
    if (key.scan == scan::kUp) selected = (selected + kKinds.size() - 1) % kKinds.size();
    if (key.scan == scan::kDown) selected = (selected + 1) % kKinds.size();
  }
  const uint8_t code = kKinds[selected].picker(world, drawGrid);
  // The colours and the full window are set again whatever the picker left behind.
  NormalColours(world);
  world.console.FullWindow();
  return code;
}

}  // namespace kirvo
