#include "editors/alphabet/SaveAlphabetDialogue.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/AlphabetFile.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"
#include "ui/NameField.h"

namespace kirvo {

namespace {

// The inside of the leave box.
void DrawSaveQuestion(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(20, 7, 62, 16);
  con.ClearWindow();
  con.WriteLine();
  con.Write("    Press <Enter> to save as \"");
  con.WriteGlyphs(world.catalogue.ModelName.view());
  con.WriteLine("\",");
  con.WriteLine();
  con.Write("    any other key to edit new name.");
}

// The name to save under; empty for none.
std::string ChosenName(World& world) {
  const PcKey key = WaitForAnyKey(world);
  if (key.ch == key::kEsc) return {};
  if (key.ch == key::kEnter) return std::string(world.catalogue.ModelName.view());
  // The key that led here is used up and does not become the first character of the name.
  world.console.GotoXY(18, 6);
  return ReadNameField(world, NameFieldVariant::kSaveAsName);
}

bool Save(World& world, std::string_view name) {
  Console& con = world.console;
  con.WriteLine();
  con.WriteLine();
  con.Write("     Saving...\"");
  con.WriteGlyphs(name.substr(0, kMaxModelName));
  con.Write(".ALF\"");
  const std::optional<FileError> error = WriteAlphabetFile(world, name);
  con.FullWindow();
  if (!error) return true;
  // The edits stay in the editor: the user can make room, or choose another name, and save
  // again.
  ShowFileError(world, *error, "The alphabet was not saved; the old file is kept.",
                "Your changes are still in the editor.");
  return false;
}

}  // namespace

AlphabetSave SaveAlphabetDialogue(World& world) {
  DrawSaveQuestion(world);
  const std::string name = ChosenName(world);
  AlphabetSave outcome = AlphabetSave::kNotAsked;
  if (!name.empty()) outcome = Save(world, name) ? AlphabetSave::kSaved : AlphabetSave::kFailed;
  world.console.FullWindow();
  return outcome;
}

}  // namespace kirvo
