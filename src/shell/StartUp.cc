#include "shell/StartUp.h"

#include "platform/Cp437.h"
#include "shell/AnyKey.h"
#include "shell/Box.h"
#include "shell/ChooseModel.h"
#include "shell/Colours.h"
#include "shell/Cursor.h"
#include "shell/FileExists.h"
#include "shell/HelpViewer.h"
#include "shell/ModelScan.h"
#include "shell/WorkOnModel.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kOpeningHelpTopic = 1;

void WarnHelpFileMissing(World& world) {
  WriteLines(world, {
                        "┌────────────────────────────────────────────────────────────┐"_cp,
                        "│  Cannot find file KIRVO.HLP.  Be sure you are working      │"_cp,
                        "│  in the same directory where this and KIRVO's other        │"_cp,
                        "│  data files are located.  Now press any key to continue.   │"_cp,
                        "└────────────────────────────────────────────────────────────┘"_cp,
                    });
  WaitForAnyKey(world);
}

}  // namespace

void StartUp(World& world) {
  Session& session = world.session;
  world.showHelp = ShowHelp;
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
  if (FileExists(world, session.HelpFileName.view())) {
    ShowHelp(world);
  } else {
    WarnHelpFileMissing(world);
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
    con.FullWindow();
    con.ClearWindow();
    if (session.RescanModels) {
      con.GotoXY(10, 7);
      con.Write("Scanning disk for existing models...");
      world.catalogue.ModelName.Clear();
      ScanModels(world);
      session.RescanModels = false;
    }
    ChooseModel(world);
    if (session.QuitProgram) break;
    WorkOnModel(world);
  }
}

void RunProgram(World& world) {
  StartUp(world);
  MainLoop(world);
  Console& con = world.console;
  con.FullWindow();
  con.ClearWindow();
  SetCursor(world, true);
  con.Flush();
}

}  // namespace kirvo
