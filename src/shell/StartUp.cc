/*
 * Takes the program from its opening help screen through the loop of choosing and working on
 * models to a cleared screen. The steps talk to each other through flags in the Session: StartUp
 * sets them, MainLoop tests them on each pass, and QuitProgram ends the loop.
 */
#include "shell/StartUp.h"

#include "model/ModelScan.h"
#include "platform/Cp437.h"
#include "shell/ChooseModel.h"
#include "shell/WorkOnModel.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/Cursor.h"
#include "ui/FileExists.h"
#include "ui/HelpMissing.h"
#include "ui/HelpViewer.h"
#include "ui/UnsavedWork.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kOpeningHelpTopic = 1;

}  // namespace

void StartUp(World& world) {
  Session& session = world.session;
  session.HelpFileName = std::string_view("kirvo.hlp");
  SetCursor(world, false);
  session.ScreenLines = 24;
  // A monochrome display keeps the console's own light grey on black.
  if (session.ColourDisplay) {
    world.console.SetTextColour(kWhite);
    world.console.SetBackground(kBlue);
  }
  session.HelpFramed = true;
  session.HelpPage = kOpeningHelpTopic;
  // A missing help file brings a warning in place of the opening topic, and the start then goes
  // on.
  if (FileExists(world, session.HelpFileName.view())) {
    ShowHelp(world);
  } else {
    WarnHelpFileMissingAtStart(world);
  }
  session.QuitProgram = false;
  session.RescanModels = true;
  world.catalogue.CurrentModel = 1;
}

void MainLoop(World& world) {
  Console& con = world.console;
  Session& session = world.session;
  while (!session.QuitProgram) {
    session.RuleNamesCleared = true;
    NormalColours(world);
    // The last model's screens may have left a smaller text window, and ClearWindow clears just
    // the current one.
    con.FullWindow();
    con.ClearWindow();
    if (session.RescanModels) {
      con.GotoXY(10, 7);
      con.Write("Scanning disk for existing models...");
      world.catalogue.ModelName.Clear();
      ScanModels(world);
      // Later passes skip the scan and keep the catalogue until the flag is raised again.
      session.RescanModels = false;
    }
    ChooseModel(world);
    // Without this test a quit from the menu would still go on to WorkOnModel before the loop
    // condition is reached.
    if (session.QuitProgram) break;
    WorkOnModel(world);
  }
}

void RunProgram(World& world) {
  // An interrupt ends the program at once only when nothing unsaved would go with it.
  const AskBeforeEnding guard(world);
  StartUp(world);
  MainLoop(world);
  Console& con = world.console;
  con.FullWindow();
  con.ClearWindow();
  SetCursor(world, true);
  con.Flush();
}

}  // namespace kirvo
