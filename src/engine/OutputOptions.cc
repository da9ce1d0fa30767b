/*
 * Runs a small keyboard screen on which two session flags are switched. SetOutputOptions draws the
 * box once, then writes both values again before each key it waits for. The keys change the
 * session directly, so the copies taken at the start are what lets Esc undo them. The full window
 * is restored whether the user accepts or cancels.
 */
#include "engine/OutputOptions.h"

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/HelpViewer.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// Counted from the left edge of the options window, as the rows given to ShowValue are from its
// top: 5 and 7 are the fifth and seventh lines DrawBox writes, so a change to the box must move
// them too.
constexpr int kValueColumn = 40;
constexpr int kHelpTopic = 15;

void SetOptionsWindow(Console& console) {
  console.SetWindow(15, 7, Screen::kColumns, Screen::kRows);
}

void DrawBox(Console& console) {
  for (std::string_view line : {
           "    ╔═════════════════════════════════════════╗"_cp,
           "╔═══╣  SET OUTPUT OPTIONS (Interactive Mode)  ╠═══╗"_cp,
           "║   ╚═════════════════════════════════════════╝   ║"_cp,
           "║                                                 ║"_cp,
           "║        Show Orthographic rules?                 ║"_cp,
           "║                                                 ║"_cp,
           "║        Show Persistent rules?                   ║"_cp,
           "║                                                 ║"_cp,
           "╚═════════════════════════════════════════════════╝"_cp,
           ""_cp,
           "<↑>, <↓> --  to move highlight"_cp,
           "Spacebar -- to toggle Yes/No"_cp,
           "<Enter> -- to proceed"_cp,
       })
    console.WriteLine(line);
}

void ShowValue(World& world, int row, bool value, bool highlighted) {
  world.console.GotoXY(kValueColumn, row);
  // The blank after "No" wipes the last letter of a "Yes" written there before.
  const std::string_view text = value ? "Yes" : "No ";
  if (highlighted) {
    WriteHighlighted(world, text);
  } else {
    world.console.Write(text);
  }
}

}  // namespace

bool SetOutputOptions(World& world) {
  Console& console = world.console;
  Session& session = world.session;
  const bool keptOrthographic = session.showOrthographic;
  const bool keptPersistent = session.showPersistent;
  int highlighted = 1;
  NormalColours(world);
  console.ClearWindow();
  SetOptionsWindow(console);
  DrawBox(console);

  bool cancelled = false;
  for (bool done = false; !done;) {
    ShowValue(world, 5, session.showOrthographic, highlighted == 1);
    ShowValue(world, 7, session.showPersistent, highlighted == 2);
    // Bound afresh on each pass, so the keys below change the option highlighted now.
    bool& option = highlighted == 1 ? session.showOrthographic : session.showPersistent;
    const PcKey key = WaitForAnyKey(world);
    if (key.ch == 0) {
      // With two options, 3 - 1 is 2 and 3 - 2 is 1: either arrow moves to the other one.
      if (key.scan == scan::kUp || key.scan == scan::kDown) highlighted = 3 - highlighted;
      if (key.scan == scan::kF1) {
        session.HelpPage = kHelpTopic;
        ShowHelp(world);
        // The values are placed relative to this window, so it is set again once help returns.
        SetOptionsWindow(console);
      }
      continue;
    }
    switch (key.ch) {
      case key::kSpace:
        option = !option;
        break;
      case 'Y':
      case 'y':
        option = true;
        break;
      case 'N':
      case 'n':
        option = false;
        break;
      case key::kEnter:
        done = true;
        break;
      case key::kEsc:
        session.showOrthographic = keptOrthographic;
        session.showPersistent = keptPersistent;
        cancelled = true;
        done = true;
        break;
      default:
        break;
    }
  }
  console.FullWindow();
  return cancelled;
}

}  // namespace kirvo
