/*
 * Puts the two closing questions of the rule-line editor on the screen and reports bad sign codes
 * met while the tables are filled. Both questions go through one helper that draws the frame,
 * waits for a key and closes the box, so the callers only supply the rows and judge the key. The
 * fault report opens no box and writes straight to the console.
 */
#include "editors/makeup/RuleLineDialogs.h"

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// Both questions stand below one empty row in the same place; the window is one row taller
// than the ten rows of the Incorporate box so that its last row does not scroll it.
PcKey Ask(World& world, std::initializer_list<std::string_view> rows) {
  NormalColours(world);
  OpenBox(world, 20, 8, 65, 18);
  world.console.WriteLine();
  world.console.WriteLine("┌──────────────────────────────────────────┐"_cp);
  for (std::string_view row : rows) world.console.WriteLine(row);
  // Written without a line end: the empty row, the frame and the eight rows of AskIncorporate fill
  // rows 8 to 18 exactly, and a line end after the last one would scroll the window.
  world.console.Write("└──────────────────────────────────────────┘"_cp);
  const PcKey key = WaitForAnyKey(world);
  CloseBox(world);
  return key;
}

}  // namespace

bool AskIncorporate(World& world) {
  const PcKey key = Ask(world, {"│ Incorporate rule, as edited,             │"_cp,
                                "│   into model in memory?                  │"_cp,
                                "│                                          │"_cp,
                                "│             <Y> = Yes                    │"_cp,
                                "│   any other key = No, return to editing  │"_cp,
                                "│                                          │"_cp,
                                "│   (In editing, to quit without saving,   │"_cp,
                                "│      press <Esc>.)                       │"_cp});
  // Extended keys arrive with ch 0, so an arrow or function key counts as No here and in
  // AskForget.
  return key.ch == 'y' || key.ch == 'Y';
}

bool AskForget(World& world) {
  const PcKey key = Ask(world, {"│ Forget editing and leave rule as it was? │"_cp,
                                "│                                          │"_cp,
                                "│           <Esc> = Yes                    │"_cp,
                                "│   any other key = No, return to editing  │"_cp,
                                "│                                          │"_cp,
                                "│   (In editing, to incorporate altered    │"_cp,
                                "│     rule in memory, press <Enter>.)      │"_cp});
  return key.ch == key::kEsc;
}

void ReportSignFault(World& world, uint8_t found) {
  Console& con = world.console;
  NormalColours(world);
  con.WriteLine();
  con.Write(" F10: EXPECTED 121/122 FOR SIGN, GOT ");
  con.WriteNumber(found);
  con.WriteLine();
  // Holds the notice until a key is pressed, so several faults are read one after another before
  // the first ShowRule.
  WaitForAnyKey(world);
}

}  // namespace kirvo
