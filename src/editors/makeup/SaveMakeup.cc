#include "editors/makeup/SaveMakeup.h"

#include <string>
#include <string_view>

#include "editors/makeup/ModelNameRow.h"
#include "model/MakeupWriter.h"
#include "model/ModelFiles.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/LoadingScreen.h"
#include "ui/MessageBox.h"
#include "ui/NewModelName.h"
#include "ui/UnreadMakeupBox.h"
#include "ui/UnsavedWork.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

void DrawSaveQuestion(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(40, 4, Screen::kColumns, 15);
  WriteLines(world, {
                        "┌─────────────────────────────────────┐"_cp,
                        "│                                     │"_cp,
                    });
  WriteModelNameRow(world, "│   To save as \""_cp, ".mak\",", "        │"_cp);
  WriteLines(world, {
                        "│         ...press <Enter>.           │"_cp,
                        "│   To save with new name,            │"_cp,
                        "│         ... press the Spacebar.     │"_cp,
                        "│   To quit without saving,           │"_cp,
                        "│         ... press any other key.    │"_cp,
                    });
  con.Write("└─────────────────────────────────────┘"_cp);
}

// The file the user chose to write; empty for none.
std::string ChosenFile(World& world, PcKey key) {
  if (key.ch == key::kEnter) return ModelFileName(world.catalogue, ModelFile::kMakeup);
  if (key.ch != key::kSpace) return {};
  const std::string model = NewModelName(world);
  // An empty model name stays empty instead of going through ModelFileName, so SaveMakeup can
  // still tell that nothing is to be written.
  return model.empty() ? model : ModelFileName(model, ModelFile::kMakeup);
}

}  // namespace

bool SaveMakeup(World& world) {
  ShowUnreadMakeup(world);
  DrawSaveQuestion(world);
  const PcKey key = WaitForAnyKey(world);
  const std::string file = ChosenFile(world, key);
  if (!file.empty()) {
    world.console.SetWindow(40, 4, Screen::kColumns, 15);
    world.console.ClearWindow();
    LoadingScreen notices(world);
    const std::optional<FileError> error = WriteMakeupFile(world, file, notices);
    world.console.FullWindow();
    if (error) {
      ShowFileError(world, *error, "Nothing was written; the rules are still in memory.");
      return false;
    }
  }
  // The Edit/Run menu ends, and the model in memory with it. The rules were saved, or the
  // user chose to quit without saving them; whatever else is unsaved is asked about (and so
  // are the rules, when a new name was given up).
  UnsavedParts unsaved = UnsavedPartsOf(world);
  if (!file.empty() || (key.ch != key::kEnter && key.ch != key::kSpace)) unsaved.makeup = false;
  if (!MayGiveUpModel(world, GivingUp::kChooseModel, unsaved)) return false;
  world.session.LeaveEditRun = true;
  return true;
}

}  // namespace kirvo
