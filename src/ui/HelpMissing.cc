/*
 * Draws the notices for a missing help file and waits for a key after each. The start-up notice is
 * plain lines written at the cursor. The other two share ShowPromptBoxAt, which saves the screen
 * by opening a box and puts it back after the key; they differ only in the corner they ask for.
 */
#include "ui/HelpMissing.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"

namespace kirvo {

using namespace kirvo::literals;

void WarnHelpFileMissingAtStart(World& world) {
  WriteLines(world, {
                        "┌────────────────────────────────────────────────────────────┐"_cp,
                        "│  Cannot find file KIRVO.HLP.  Be sure you are working      │"_cp,
                        "│  in the same directory where this and KIRVO's other        │"_cp,
                        "│  data files are located.  Now press any key to continue.   │"_cp,
                        "└────────────────────────────────────────────────────────────┘"_cp,
                    });
  WaitForAnyKey(world);
}

namespace {

constexpr std::string_view kPromptBox[] = {
    "┌─────────────────────────────────────────────────────┐"_cp,
    "│  Cannot find file KIRVO.HLP.  Check to be sure it   │"_cp,
    "│  is located in the same directory where you are     │"_cp,
    "│  working.  Now press any key to continue.           │"_cp,
    "└─────────────────────────────────────────────────────┘"_cp,
};
// The first row's length sets the width for the whole box, so the rows must stay equally long:
// here 55 columns.
constexpr int kPromptBoxWidth = static_cast<int>(kPromptBox[0].size());
constexpr int kPromptBoxRows = static_cast<int>(std::size(kPromptBox));

// The box with its top-left corner at column, row, kept on the screen; a key takes it away.
void ShowPromptBoxAt(World& world, int column, int row) {
  Console& console = world.console;
  // On 80 columns the left edge can be at most 26, so a cursor at column 40 gives a box from 26 to
  // 80. Near the bottom the box moves up in the same way.
  const int left = std::clamp(column, 1, Screen::kColumns - kPromptBoxWidth + 1);
  const int top = std::clamp(row, 1, Screen::kRows - kPromptBoxRows + 1);
  OpenBox(world, left, top, left + kPromptBoxWidth - 1, top + kPromptBoxRows - 1);
  for (int i = 0; i < kPromptBoxRows; ++i) {
    console.GotoXY(1, 1 + i);
    console.Write(kPromptBox[i]);
  }
  WaitForAnyKey(world);
  CloseBoxRestoringAll(world);
}

}  // namespace

void ShowHelpMissingAtPrompt(World& world) {
  Console& console = world.console;
  const TextWindow window = console.Window();
  // Both cursor positions count from 1 within the window. The column takes off that 1, while the
  // row keeps it and so lands one line below the cursor.
  ShowPromptBoxAt(world, window.left + console.WhereX() - 1, window.top + console.WhereY());
}

void ShowHelpMissingCentred(World& world) {
  ShowPromptBoxAt(world, (Screen::kColumns - kPromptBoxWidth) / 2 + 1,
                  (Screen::kRows - kPromptBoxRows) / 2 + 1);
}

}  // namespace kirvo
