#include "editors/makeup/LineStructureBoxes.h"

#include <initializer_list>
#include <string_view>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// The rows of a box from the top-left corner of the window (x1, y1)-(x2, y2), placed by
// position so that the last row never scrolls the window.
void ShowBox(World& world, int x1, int y1, int x2, int y2,
             std::initializer_list<std::string_view> rows) {
  NormalColours(world);
  OpenBox(world, x1, y1, x2, y2);
  int y = 1;
  for (std::string_view row : rows) {
    world.console.GotoXY(1, y++);
    world.console.Write(row);
  }
  WaitForAnyKey(world);
  CloseBox(world);
}

// A box that clears no more of the screen than it covers.
void ShowBoxAt(World& world, int column, int row, std::initializer_list<std::string_view> rows) {
  const int width = static_cast<int>(rows.begin()->size());
  ShowBox(world, column, row, column + width - 1, row + static_cast<int>(rows.size()) - 1, rows);
}

// The Insert refusal of the IF part stands under the rule's rows, above the key hints.
constexpr int kRuleColumn = 3;
constexpr int kIfLimitRow = 21;

}  // namespace

void ShowBranchingKeepsKind(World& world) {
  ShowBoxAt(world, 47, 18,
            {"╔═══════════════════════════════╗"_cp, "║  To change a Branching line   ║"_cp,
             "║  to a different type, first   ║"_cp, "║  delete one of its branches.  ║"_cp,
             "║  Press any key now.           ║"_cp, "╚═══════════════════════════════╝"_cp});
}

void ShowBranchingNotDeleted(World& world) {
  ShowBoxAt(world, 45, 20,
            {"╔═════════════════════════════════╗"_cp, "║ To alter a Branching-type line, ║"_cp,
             "║ delete one of its branches.     ║"_cp, "║ Now press any key to continue.  ║"_cp,
             "╚═════════════════════════════════╝"_cp});
}

void ShowIfLineLimit(World& world) {
  ShowBoxAt(
      world, kRuleColumn, kIfLimitRow,
      {"┌──────────────────────────────────────┐"_cp, "│  No more than 25 If-lines permitted. │"_cp,
       "│  Press any key to continue.          │"_cp,
       "└──────────────────────────────────────┘"_cp});
}

void ShowThenLineLimit(World& world) {
  ShowBox(world, 20, 8, Screen::kColumns, Screen::kRows,
          {"┌────────────────────────────────────────┐"_cp,
           "│  No more than 25 Then-lines permitted. │"_cp,
           "│  Press any key to continue.            │"_cp,
           "└────────────────────────────────────────┘"_cp});
}

}  // namespace kirvo
