#include "shell/WorkOnModel.h"

#include <string>

#include "model/LoadModel.h"
#include "shell/Colours.h"
#include "shell/MessageBox.h"

namespace kirvo {

void WorkOnModel(World& world) {
  LoadModel(world);
  // Stands in for the Edit/Run menu until it is built: the model stays loaded while it shows.
  NormalColours(world);
  world.console.FullWindow();
  world.console.ClearWindow();
  ShowMessage(world, 15, 10,
              {"The model " + world.catalogue.ModelName.str() + " is loaded: " +
                   std::to_string(world.model.RuleCount) + " rule(s).",
               "Its Edit/Run menu comes in a later version.",
               "Press any key to return to Choose Model."});
  world.model.Release();
}

}  // namespace kirvo
