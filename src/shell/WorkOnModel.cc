/*
 * Takes the chosen model through load, menu and release, in that order, since the menu works on
 * what the load built.
 */
#include "shell/WorkOnModel.h"

#include "model/LoadModel.h"
#include "shell/EditRunMenu.h"
#include "ui/LoadingScreen.h"

namespace kirvo {

void WorkOnModel(World& world) {
  LoadingScreen screen(world);
  LoadModel(world, screen);
  Session& s = world.session;
  // Reset for each model: a LeaveEditRun left true by the previous one would end the menu at once.
  s.RuleNamesCleared = false;
  s.LeaveEditRun = false;
  s.BatchRunDone = false;
  EditRunMenu(world);
  world.model.Release();
}

}  // namespace kirvo
