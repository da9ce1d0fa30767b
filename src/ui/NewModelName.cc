/*
 * Reads a name from the name field, then looks for model files under it; the first one found
 * brings up a refusal box and turns the answer into an empty string.
 */
#include "ui/NewModelName.h"

#include "model/ModelFiles.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/FileExists.h"
#include "ui/NameField.h"

namespace kirvo {

using namespace kirvo::literals;

std::string NewModelName(World& world) {
  std::string name = ReadNameField(world, NameFieldVariant::kModelName);
  // Giving up ends here, before the loop would look for files with an empty name.
  if (name.empty()) return name;
  for (const ModelFileKind& kind : kModelFileKinds) {
    // A model known only by its singletons is not a model yet: its name may be taken.
    if (kind.flag == &ModelEntry::hasSingletons) continue;
    // One file is enough to refuse the name, so the box is drawn at most once.
    if (!FileExists(world, ModelFileName(name, kind.file))) continue;
    world.console.GotoXY(1, 3);
    WriteLines(world, {
                          "┌───────────────────────────────────────────────┐"_cp,
                          "│ That name is already in use.                  │"_cp,
                          "│ Press any key to return to Choose-Model menu. │"_cp,
                          "└───────────────────────────────────────────────┘"_cp,
                      });
    WaitForAnyKey(world);
    return {};
  }
  return name;
}

}  // namespace kirvo
