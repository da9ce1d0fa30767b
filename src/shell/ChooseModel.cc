/*
 * Runs the model menu: it draws the fixed screen, lists the catalogue beside it and reads keys
 * until a model is chosen, a new one is named or the user quits. ChooseModel owns the outer loops,
 * ReadMenuKeys moves the current entry and handles deletion, and ModelList does the drawing. The
 * list must be drawn before keys are read, since drawing sets the entry count and top row that the
 * key loop and later moves rely on.
 */
#include "shell/ChooseModel.h"

#include <algorithm>
#include <optional>

#include "model/ModelFiles.h"
#include "model/ModelScan.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/FileExists.h"
#include "ui/HelpViewer.h"
#include "ui/MessageBox.h"
#include "ui/NewModelName.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kChooseModelHelpTopic = 2;
constexpr int kListLeft = 52;
// Column 12 of a window that starts at column 52 is screen column 63. Names start in column 1, so
// they have eleven columns before the letters begin.
constexpr int kFlagsColumn = 12;  // inside the list's window
// The legend's eight lines fill rows 18 to 25, the bottom of the screen; a longer legend has to
// start higher.
constexpr int kLegendRow = 18;

void DrawMenu(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.FullWindow();
  con.ClearWindow();
  con.WriteLine();
  con.WriteLine();
  WriteLines(world, {
                        "   ╔═╗ ╦ ╦ ╔═╗ ╔═╗ ╔═╗ ╦═╗   ╦╗╔╦ ╔═╗ ╦═╗ ╦═╗ ╦"_cp,
                        "   ║   ╠═╣ ║ ║ ║ ║ ╚═╗ ╠╣    ║╚╝║ ║ ║ ║ ║ ╠╣  ║"_cp,
                        "   ╚═╝ ╩ ╩ ╚═╝ ╚═╝ ╚═╝ ╩═╝   ╩  ╩ ╚═╝ ╩═╝ ╩═╝ ╩═╝"_cp,
                        "",
                        "               ╔════════════════╗"_cp,
                        "      ╔════════╣  CHOOSE MODEL  ╠════════╗"_cp,
                        "      ║        ╚════════════════╝        ║"_cp,
                        "      ║                                  ║"_cp,
                        "      ║  Press <↑> or <↓>, then <Enter>  ║   \\"_cp,
                        "      ║                                  ╠════>"_cp,
                    });
  // Three writes make up this row so that one part can be coloured. Between the frame sides they
  // must add up to 34 columns: 2 blanks, 11 for the help text and 21 for the rest.
  con.Write("      ║  "_cp);
  WriteInColour(world, kLightGreen, "<F1> = Help");
  con.WriteLine(", <Esc> = Quit       ║   /"_cp);
  WriteLines(world, {
                        "      ║                                  ║"_cp,
                        "      ╚══════════════════════════════════╝"_cp,
                    });
  // Written line by line without line ends: the last row of the screen must not scroll.
  int row = kLegendRow;
  for (std::string_view line : {
           " ┌────────────────────┐"_cp,
           " │ Which files exist? │"_cp,
           " │   A = Alphabet     │"_cp,
           " │   M = Makeup       │"_cp,
           " │   O = Order        │"_cp,
           " │   P = Pairs        │"_cp,
           " │   S = Singletons   │"_cp,
           " └────────────────────┘"_cp,
       }) {
    con.GotoXY(1, row++);
    con.Write(line);
  }
}

// The model list at the right of the screen, vertically centred.
class ModelList {
 public:
  explicit ModelList(World& world) : world_(world) {}

  int Count() const { return count_; }

  void Draw(int current) {
    Console& con = world_.console;
    // Counted afresh at each drawing, so that the list follows a rescan of the catalogue. Until
    // the first drawing Count() is 0.
    count_ = UsedEntries(world_.catalogue);
    // (25 - n) / 2, halves rounded upwards.
    top_ = (Screen::kRows + 1 - count_) / 2;
    UseWindow();
    con.ClearWindow();
    for (int i = 1; i <= count_; ++i) {
      DrawName(i, i == current);
      const ModelEntry& e = world_.catalogue.Entry(i);
      con.GotoXY(kFlagsColumn, RowOf(i));
      bool first = true;
      // Each kind keeps its own column whether or not its file exists: a letter or a dot, then two
      // blanks, puts them at columns 12, 15, 18 and so on.
      for (const ModelFileKind& kind : kModelFileKinds) {
        if (!first) con.Write("  ");
        con.WriteChar(static_cast<uint8_t>(e.*kind.flag ? kind.letter : '.'));
        first = false;
      }
    }
  }

  // Rewrites just the two names; the file letters and the other rows stay as Draw left them, so
  // both entries must belong to the list last drawn.
  void Move(int from, int to) {
    UseWindow();
    DrawName(from, false);
    DrawName(to, true);
  }

 private:
  // With 5 entries top_ is (26 - 5) / 2 = 10 in whole numbers, so entry 1 is on row 10 and entry 5
  // on row 14.
  int RowOf(int entry) const { return top_ + entry - 1; }

  // A box closing in between gives the whole screen back as the window.
  void UseWindow() { world_.console.SetWindow(kListLeft, 1, Screen::kColumns, Screen::kRows); }

  void DrawName(int entry, bool highlighted) {
    world_.console.GotoXY(1, RowOf(entry));
    std::string_view name = world_.catalogue.Entry(entry).name.view();
    if (highlighted) {
      WriteHighlighted(world_, name);
    } else {
      world_.console.Write(name);
    }
  }

  World& world_;
  int count_ = 0;
  int top_ = 1;
};

// Leaves its box open; the caller must call CloseBox whatever the answer.
bool ReallyDelete(World& world) {
  Console& con = world.console;
  // The seven lines are 25 columns wide and each is ended, which leaves the cursor on an eighth
  // row. A box of 26 columns and 8 rows therefore neither wraps nor scrolls them.
  OpenBox(world, 23, 8, 48, 15);
  con.WriteLine("┌───────────────────────┐"_cp);
  con.Write("│ Do you "_cp);
  // On both displays: the box is the one place where a model is lost for good.
  con.SetTextColour(kWhite + kBlink);
  con.Write("really");
  NormalColours(world);
  con.WriteLine(" want    │"_cp);
  WriteLines(world, {
                        "│ to DELETE this model  │"_cp,
                        "│ forever?              │"_cp,
                        "│ If so, press <Y>;     │"_cp,
                        "│ if not, any other key.│"_cp,
                        "└───────────────────────┘"_cp,
                    });
  return UpperCaseChar(static_cast<char>(WaitForAnyKey(world).ch)) == 'Y';
}

// Deletes the model's files that exist; the first failure, if any.
std::optional<FileError> DeleteModelFiles(World& world, std::string_view model) {
  std::optional<FileError> failure;
  for (const ModelFileKind& kind : kModelFileKinds) {
    std::string file = ModelFileName(model, kind.file);
    if (!FileExists(world, file)) continue;
    std::optional<FileError> error = world.directory.Remove(file);
    // A failure does not stop the loop: the remaining files are still tried, and later errors are
    // dropped in favour of the first.
    if (!failure) failure = error;
  }
  return failure;
}

void ShowArrayFull(World& world) {
  OpenBox(world, 23, 8, 48, 15);
  WriteLines(world, {
                        "┌────────────────┐"_cp,
                        "│ ARRAY FULL:    │"_cp,
                        "│ DELETE A MODEL │"_cp,
                        "│ FOR SPACE.     │"_cp,
                        "└────────────────┘"_cp,
                    });
  WaitForAnyKey(world);
  // Enter on the new-model entry has already copied that entry's own text into ModelName. Left
  // there, it would pass for a chosen model if the user then quit.
  world.catalogue.ModelName.Clear();
  CloseBox(world);
}

enum class MenuResult { kChosen, kQuit };

// The key loop of the menu; `current` is the entry chosen when it returns kChosen.
MenuResult ReadMenuKeys(World& world, ModelList& list, int& current) {
  ModelCatalogue& cat = world.catalogue;
  for (;;) {
    PcKey k = WaitForAnyKey(world);
    const int n = list.Count();
    if (k.ch == key::kEnter) {
      cat.CurrentModel = current;
      cat.ModelName = cat.Entry(current).name.view();
      return MenuResult::kChosen;
    }
    if (k.ch == key::kEsc) {
      world.session.QuitProgram = true;
      return MenuResult::kQuit;
    }
    // From here on the scan code decides, and it is looked at just for keys without a character.
    if (k.ch != 0) continue;
    int next = current;
    switch (k.scan) {
      case scan::kUp:
        next = current == 1 ? n : current - 1;
        break;
      case scan::kDown:
        next = current == n ? 1 : current + 1;
        break;
      case scan::kHome:
      case scan::kPgUp:
        next = 1;
        break;
      case scan::kEnd:
      case scan::kPgDn:
        next = n;
        break;
      case scan::kF1:
        world.session.HelpPage = kChooseModelHelpTopic;
        ShowHelp(world);
        break;
      case scan::kDelete:
        if (current != kNewModelEntry) {
          std::string model = cat.Entry(current).name.str();
          bool yes = ReallyDelete(world);
          std::optional<FileError> failure;
          if (yes) failure = DeleteModelFiles(world, model);
          // Closed before any failure message, so that the message appears over the restored menu
          // and not over the question.
          CloseBox(world);
          if (yes) {
            if (failure)
              ShowMessage(world, 10, 9,
                          {"Could not delete " + failure->file + ":", failure->reason,
                           "Press any key to continue."});
            // Done even after a failure, because some of the model's files may be gone by then.
            // Entries can have shifted, so the selection returns to the new-model entry; setting
            // next as well keeps the code below the switch from moving the highlight again.
            ScanModels(world);
            current = next = kNewModelEntry;
            list.Draw(current);
          }
        }
        break;
      default:
        break;
    }
    if (next != current) {
      list.Move(current, next);
      current = next;
    }
  }
}

}  // namespace

void ChooseModel(World& world) {
  ModelCatalogue& cat = world.catalogue;
  Session& session = world.session;
  for (;;) {
    cat.ModelName.Clear();
    DrawMenu(world);
    ModelList list(world);
    // A stale CurrentModel (files removed behind the program's back) must not point past the
    // list.
    int current = std::clamp(cat.CurrentModel, 1, UsedEntries(cat));
    for (;;) {
      list.Draw(current);
      if (ReadMenuKeys(world, list, current) == MenuResult::kQuit) break;
      if (current != kNewModelEntry) break;
      // Checked before a name is asked for. The new-model entry counts too, and after a deletion
      // the count is current because the list was redrawn. When full, the inner loop goes round
      // again so that the user can delete a model from the same menu.
      if (list.Count() >= kMaxUsedEntries) {
        ShowArrayFull(world);
        continue;
      }
      // Replaces the entry's text with the typed name; CurrentModel keeps the value set on Enter.
      cat.ModelName = NewModelName(world);
      break;
    }
    // An empty name without a quit means that no new name was given, so the whole menu is drawn
    // again.
    if (!cat.ModelName.empty() || session.QuitProgram) break;
  }
  world.console.FullWindow();
  world.console.ClearWindow();
}

}  // namespace kirvo
