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

void ShowHelpMissingAtPrompt(World& world) {
  constexpr std::string_view kLines[] = {
      "┌─────────────────────────────────────────────────────┐"_cp,
      "│  Cannot find file KIRVO.HLP.  Check to be sure it   │"_cp,
      "│  is located in the same directory where you are     │"_cp,
      "│  working.  Now press any key to continue.           │"_cp,
      "└─────────────────────────────────────────────────────┘"_cp,
  };
  Console& console = world.console;
  const TextWindow window = console.Window();
  const int column = window.left + console.WhereX() - 1;
  const int row = window.top + console.WhereY() - 1;
  const int width = static_cast<int>(kLines[0].size());
  const int rows = static_cast<int>(std::size(kLines));
  const int left = std::min(column, Screen::kColumns - width + 1);
  const int top = std::min(row + 1, Screen::kRows - rows + 1);
  OpenBox(world, left, top, left + width - 1, top + rows - 1);
  for (int i = 0; i < rows; ++i) {
    console.GotoXY(1, 1 + i);
    console.Write(kLines[i]);
  }
  WaitForAnyKey(world);
  CloseBoxRestoringAll(world);
}

}  // namespace kirvo
