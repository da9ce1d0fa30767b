/*
 * Shows the cautions, then the box of choices, and turns the key pressed into leaving or editing
 * on. Each path that continues redraws the grid first, because the box was drawn over it.
 */
#include "editors/alphabet/LeaveAlphabet.h"

#include "editors/alphabet/CoreValueCautions.h"
#include "editors/alphabet/SaveAlphabetDialogue.h"
#include "model/ModelScan.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// Its inside is where the save dialogue asks for the name.
void DrawLeaveBox(World& world) {
  Console& con = world.console;
  NormalColours(world);
  // The window is 46 columns by 12 lines, one column wider than the box, so that a full box line
  // does not wrap.
  con.SetWindow(19, 6, 64, 17);
  con.GotoXY(1, 1);
  const std::string_view blank = "║                                           ║"_cp;
  WriteLines(world, {
                        "╔═══════════════════════════════════════════╗"_cp,
                        blank,
                        "║    Press...                               ║"_cp,
                        blank,
                        "║      <S>:  Save this alphabet.            ║"_cp,
                        blank,
                        "║      <Esc>:  Quit without saving.         ║"_cp,
                        blank,
                        "║      Any other key:   Continue editing.   ║"_cp,
                        blank,
                        blank,
                    });
  // Written without a line end: on the window's twelfth line one would scroll the top of the box
  // away.
  con.Write("╚═══════════════════════════════════════════╝"_cp);
}

}  // namespace

LeaveChoice LeaveAlphabetEditor(World& world, const std::function<void()>& drawGrid) {
  ShowCoreValueCautions(world, drawGrid);
  DrawLeaveBox(world);
  const PcKey key = WaitForAnyKey(world);
  if (UpperCaseChar(static_cast<char>(key.ch)) == 'S') {
    // Any result but kFailed leaves the editor.
    if (SaveAlphabetDialogue(world) == AlphabetSave::kFailed) {
      drawGrid();
      return LeaveChoice::kContinue;
    }
    ScanModels(world);
    return LeaveChoice::kLeave;
  }
  // The box's window is still set here and would confine the grid's drawing to it.
  world.console.FullWindow();
  if (key.ch == key::kEsc) return LeaveChoice::kLeave;
  drawGrid();
  return LeaveChoice::kContinue;
}

}  // namespace kirvo
