#include "shell/WorkOnModel.h"

#include <string>

#include "shell/AnyKey.h"
#include "shell/Colours.h"
#include "shell/MessageBox.h"

namespace kirvo {

void WorkOnModel(World& world) {
  world.model.TakeMark();
  NormalColours(world);
  world.console.FullWindow();
  world.console.ClearWindow();
  ShowMessage(
      world, 15, 10,
      {"The model " + world.catalogue.ModelName.str() + " would now be loaded.",
       "Its Edit/Run menu comes in a later version.", "Press any key to return to Choose Model."});
  world.model.Release();
}

}  // namespace kirvo
