/*
 * Asks whether the order may replace its file and writes it only on Y. AskToSave closes its box
 * before the save begins, so a failure box opens over the editor's screen and not over the
 * question. A false result covers both a refusal and a failed save, and the caller cannot tell
 * them apart.
 */
#include "editors/order/SaveOrderDialogue.h"

#include <optional>
#include <string>

#include "model/OrderFile.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// With its two borders a line is 49 characters, one less than the 50 columns from 20 to 69. The
// lines written out as literals below are padded by hand to the same 47.
constexpr int kInner = 47;

bool AskToSave(World& world) {
  Console& con = world.console;
  OpenBox(world, 20, 15, 69, 19);
  NormalColours(world);
  const std::string name(world.catalogue.ModelName.view().substr(0, kMaxModelName));
  // FramedText pads it to the frame: eight blanks and one more for each letter the name lacks.
  const std::string question = " Do you want to save as \"" + name + ".ord\",";
  con.GotoXY(1, 1);
  con.WriteGlyphs(FrameRule("┌"_cp, "┐"_cp, kInner));
  con.GotoXY(1, 2);
  con.WriteGlyphs(FramedText(question, kInner));
  con.GotoXY(1, 3);
  con.WriteGlyphs("│ replacing the contents of that file on disk?  │"_cp);
  con.GotoXY(1, 4);
  con.WriteGlyphs("│ Press <Y> for Yes, any other key for No.      │"_cp);
  con.GotoXY(1, 5);
  con.WriteGlyphs(FrameRule("└"_cp, "┘"_cp, kInner));
  const char answer = UpperCaseChar(static_cast<char>(WaitForAnyKey(world).ch));
  CloseBox(world);
  return answer == 'Y';
}

}  // namespace

bool SaveOrderDialogue(World& world) {
  if (!AskToSave(world)) return false;
  const std::optional<FileError> error = SaveOrder(world);
  if (!error) return true;
  ShowFileError(world, *error, "The order was not saved; the old file is kept.");
  return false;
}

}  // namespace kirvo
