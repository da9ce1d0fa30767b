#include "shell/WorkOnModel.h"

#include "model/LoadModel.h"
#include "shell/EditRunMenu.h"

namespace kirvo {

void WorkOnModel(World& world) {
  LoadModel(world);
  Session& s = world.session;
  s.RuleNamesCleared = false;
  s.LeaveEditRun = false;
  s.BatchRunDone = false;
  EditRunMenu(world);
  world.model.Release();
}

}  // namespace kirvo
