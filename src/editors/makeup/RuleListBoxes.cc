/*
 * Puts up the notices and yes-or-no questions of the makeup editor. The boxes for a missing
 * alphabet and for deletion open, write their rows, wait for a key and close again, and the
 * questions reduce the key to a bool. The leaving question differs: it writes through a plain
 * window and restores nothing beneath it, so its caller has to redraw the screen if the user
 * stays.
 */
#include "editors/makeup/RuleListBoxes.h"

#include <string>

#include "model/ModelFiles.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// The frame of the two deletion boxes, at the right of the list.
void OpenDeletionBox(World& world) {
  OpenBox(world, 53, 8, Screen::kColumns, Screen::kRows);
}

// kFaultyList gets the general sentence after the switch; kFits shares it only to complete the
// cases, as EditSelected and EditRuleLines ask only on a misfit. With no default, a compiler can
// warn when TableFit gains a value.
std::string_view WhyItDoesNotFit(TableFit fit) {
  switch (fit) {
    case TableFit::kLineTooLong:
      return "One of its lines is longer than a line of the editor (42 cells).";
    case TableFit::kThenNumberTooHigh:
      return "One of its THEN-lines is numbered 0 or above 25.";
    case TableFit::kLabelTwice:
      return "Two of its lines carry the same label.";
    case TableFit::kLinesOutOfOrder:
      return "Its lines are not stored in the order the editor keeps them.";
    case TableFit::kFaultyList:
    case TableFit::kFits:
      break;
  }
  return "One of its lines is cut short or of a kind the editor does not know.";
}

}  // namespace

void ShowAlphabetMissing(World& world) {
  OpenBox(world, 5, 7, 38, 12);
  WriteLines(world, {
                        "╔════════════════════════════════╗"_cp,
                        "║                                ║"_cp,
                        "║   Alphabet file must exist     ║"_cp,
                        "║   before you can edit Makeup.  ║"_cp,
                        "║                                ║"_cp,
                    });
  // Five rows with line ends and this one without fill window rows 7 to 12; a line end here would
  // scroll the top border away.
  world.console.Write("╚════════════════════════════════╝"_cp);
  WaitForAnyKey(world);
  CloseBox(world);
}

bool ConfirmRuleDeletion(World& world) {
  OpenDeletionBox(world);
  WriteLines(world, {
                        "╔════════════════════════╗"_cp,
                        "║                        ║"_cp,
                        "║  Do you really want    ║"_cp,
                        "║  to DELETE this rule?  ║"_cp,
                        "║                        ║"_cp,
                        "║  Press                 ║"_cp,
                        "║    <Y> for Yes,        ║"_cp,
                        "║    any other key       ║"_cp,
                        "║      to continue.      ║"_cp,
                        "║                        ║"_cp,
                        "╚════════════════════════╝"_cp,
                    });
  // The key is taken while the box still stands; Enter, Esc and extended keys all mean No.
  const PcKey key = WaitForAnyKey(world);
  CloseBox(world);
  return key.ch == 'Y' || key.ch == 'y';
}

void ShowOnlyRuleCannotGo(World& world) {
  OpenDeletionBox(world);
  WriteLines(world, {
                        "╔════════════════════════╗"_cp,
                        "║                        ║"_cp,
                        "║  Cannot delete the     ║"_cp,
                        "║  only rule there is.   ║"_cp,
                        "║  Just alter it.        ║"_cp,
                        "║  Press any key         ║"_cp,
                        "║      to continue.      ║"_cp,
                        "║                        ║"_cp,
                        "╚════════════════════════╝"_cp,
                    });
  // The key only dismisses the notice; DeleteSelected has already decided to keep the rule.
  WaitForAnyKey(world);
  CloseBox(world);
}

void ShowRuleDoesNotFit(World& world, TableFit fit) {
  // The name comes from the catalogue, so the advice points at the makeup file of the model in
  // hand.
  const std::string file = ModelFileName(world.catalogue, ModelFile::kMakeup);
  ShowMessage(
      world, 0, 0,
      {"This rule cannot be opened in the rule-line editor:", std::string(WhyItDoesNotFit(fit)),
       "Editing it here would lose part of it.", "You can change it in the makeup file " + file,
       "with a text editor.", "", "Press any key to continue."});
}

bool AskToLeave(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(5, 3, Screen::kColumns, Screen::kRows);
  const std::string_view blank = "│                                                           │"_cp;
  WriteLines(world, {
                        "┌───────────────────────────────────────────────────────────┐"_cp,
                        blank,
                    });
  con.Write("│  "_cp);
  // The row is written in three pieces because only the arrows blink; the last piece brings the
  // right border and the line end.
  WriteBlinking(world, ">>>");
  con.WriteLine(" Press...                                             │"_cp);
  WriteLines(world, {
                        blank,
                        "│      ►  <Esc> again                                       │"_cp,
                        "│           to return to EDIT/RUN menu, with altered        │"_cp,
                        "│           model in memory, but not saved to disk.         │"_cp,
                        blank,
                        "│      ►  any other key                                     │"_cp,
                        "│           to RETURN to editing.                           │"_cp,
                        blank,
                    });
  con.Write("└───────────────────────────────────────────────────────────┘"_cp);
  // The console leaves the small window before the wait, so both answers return with full-screen
  // coordinates.
  con.FullWindow();
  // The first Esc brought OnKey here and this reads the second. A yes leaves the list without
  // writing to disk.
  return WaitForAnyKey(world).ch == key::kEsc;
}

}  // namespace kirvo
