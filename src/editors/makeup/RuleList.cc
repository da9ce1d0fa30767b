/*
 * Shows the list of rules and turns keys into steps through it, insertion, deletion, saving or
 * leaving. RuleListScreen draws the panel, then loops: it works out the list's place, repaints the
 * list if list.repaint is set, and waits for a key. The key handlers return a Next value that
 * tells the loop what to do. The selection lives in MakeupEditorState and so outlasts the visit,
 * while Visit carries what one call needs.
 */
#include "editors/makeup/RuleList.h"

#include <string>
#include <string_view>

#include "editors/common/RuleListView.h"
#include "editors/makeup/ModelNameRow.h"
#include "editors/makeup/RuleListBoxes.h"
#include "editors/makeup/RuleNaming.h"
#include "editors/makeup/SaveMakeup.h"
#include "model/LineTables.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/HelpViewer.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kHelpTopic = 18;
constexpr int kPageLines = 24;
constexpr int kListLeft = 50;

void DrawTitle(World& world) {
  Console& con = world.console;
  con.SetWindow(3, 2, Screen::kColumns, Screen::kRows);
  con.WriteLine("   ╔═════════════════════╗"_cp);
  WriteModelNameRow(world, "   ║  MODEL \""_cp, "\":", "  ║"_cp);
  WriteLines(world, {
                        "╔══╝                     ╚══╗"_cp,
                        "║  Select a rule to edit.   ║"_cp,
                        "╚═══════════════════════════╝"_cp,
                    });
}

void DrawKeyPicture(World& world) {
  world.console.SetWindow(14, 11, Screen::kColumns, Screen::kRows);
  WriteLines(world, {
                        "┌───┐   ┌───┐   ┌───────┐"_cp,
                        "│ ↑ │ / │ ↓ │ + │ Enter │  ->"_cp,
                        "└───┘   └───┘   └───────┘"_cp,
                    });
}

void DrawKeyHints(World& world) {
  Console& con = world.console;
  con.SetWindow(7, 20, Screen::kColumns, Screen::kRows);
  WriteLines(world, {
                        "  <Insert> = Insert a rule",
                        "  <Delete> = Delete a rule",
                        " <Alt> <S> = Save current Makeup to disk",
                        "     <Esc> = Return to Edit/Run menu",
                    });
  con.Write("      ");
  WriteInColour(world, kLightGreen, "<F1>");
  con.Write(" = ");
  WriteInColour(world, kLightGreen, "Help");
}

void DrawScreen(World& world, RuleListState& list) {
  Console& con = world.console;
  NormalColours(world);
  con.FullWindow();
  con.ClearWindow();
  DrawTitle(world);
  DrawKeyPicture(world);
  DrawKeyHints(world);
  con.FullWindow();
  // Clearing the screen wiped the list too, so the loop must paint it again before the next key.
  list.repaint = true;
}

// A short list stands centred beside the key picture; a long one starts at the top.
RuleListArea ListArea(const LoadedModel& model) {
  RuleListArea area;
  area.left = kListLeft;
  area.right = Screen::kColumns;
  area.clearTop = 1;
  area.clearBottom = Screen::kRows;
  // With 10 rules the list starts at row (26 - 10) / 2 = 8, with 23 at row 1. RuleCount is
  // unsigned, and the test keeps the subtraction above zero.
  area.top = model.RuleCount < static_cast<std::size_t>(kPageLines)
                 ? static_cast<int>((26 - model.RuleCount) / 2)
                 : 1;
  return area;
}

// kReadKey keeps the screen apart from a list repaint, kRedraw draws everything anew, and kEdit
// may be returned only after Visit.edit is filled.
enum class Next { kReadKey, kRedraw, kEdit, kLeave };

struct Visit {
  World& world;
  MakeupEditorState& state;
  RuleListArea area;
  RuleEdit edit;
};

RuleListState& List(Visit& v) {
  return v.state.list;
}

// The work is done in the loop condition, which stops as soon as move returns false; that is how
// kAll serves for Home and End. The list is repainted once after all the steps.
void Repeat(Visit& v, int times, bool (*move)(Visit&)) {
  for (int i = 0; i < times && move(v); ++i) {
  }
  List(v).repaint = true;
}

bool StepUp(Visit& v) {
  return SelectPrevRule(List(v));
}

bool StepDown(Visit& v) {
  return SelectNextRule(List(v), v.world.model);
}

constexpr int kAll = 1 << 30;

Next EditSelected(Visit& v) {
  const RuleRecord* rule = List(v).current;
  if (rule == nullptr) return Next::kReadKey;
  // EditRuleLines makes the same check, but refusing here keeps the user in the list.
  const TableFit fit = CheckTableFit(*rule);
  if (fit != TableFit::kFits) {
    ShowRuleDoesNotFit(v.world, fit);
    return Next::kReadKey;
  }
  v.edit = RuleEdit{rule, true, HighlightRow(v.area, List(v))};
  return Next::kEdit;
}

Next InsertRule(Visit& v) {
  const std::string name = NameRule(v.world);
  // Set before the test for an empty name, so a cancelled naming repaints the list too.
  List(v).repaint = true;
  if (name.empty()) return Next::kReadKey;
  v.state.nameChanged = true;
  // The new record stays out of RuleList until Incorporate links it, which it does because
  // existing is false.
  v.edit = RuleEdit{v.world.model.NewRule(name), false, HighlightRow(v.area, List(v))};
  return Next::kEdit;
}

Next DeleteSelected(Visit& v) {
  World& world = v.world;
  RuleListState& list = List(v);
  if (world.model.RuleCount <= 1) {
    ShowOnlyRuleCannotGo(world);
    return Next::kReadKey;
  }
  if (ConfirmRuleDeletion(world)) {
    const RuleRecord* doomed = list.current;
    // The selection moves off the record before it is deleted, and SelectRuleAt then looks up its
    // position in the changed list. With the first rule there is no previous one, so that lookup
    // is what replaces list.current.
    SelectPrevRule(list);
    world.model.DeleteRule(doomed);
    SelectRuleAt(list, world.model, list.selection);
  }
  list.repaint = true;
  return Next::kReadKey;
}

Next OnExtendedKey(Visit& v, uint8_t scanCode) {
  World& world = v.world;
  RuleListState& list = List(v);
  // With pageLines 24 a page key takes 23 steps.
  const int page = list.pageLines - 1;
  switch (scanCode) {
    case scan::kUp:
      HighlightPrevRule(world, v.area, list);
      break;
    case scan::kDown:
      HighlightNextRule(world, v.area, list);
      break;
    case scan::kPgUp:
      Repeat(v, page, StepUp);
      break;
    case scan::kPgDn:
      Repeat(v, page, StepDown);
      break;
    case scan::kHome:
      Repeat(v, kAll, StepUp);
      break;
    case scan::kEnd:
      Repeat(v, kAll, StepDown);
      break;
    case scan::kInsert:
      return InsertRule(v);
    case scan::kDelete:
      return DeleteSelected(v);
    case scan::kAltS:
      // When SaveMakeup returns false the user stays, and the whole screen is drawn again.
      return SaveMakeup(world) ? Next::kLeave : Next::kRedraw;
    case scan::kF1:
      world.session.HelpPage = kHelpTopic;
      ShowHelp(world);
      break;
    default:
      break;
  }
  return Next::kReadKey;
}

Next OnKey(Visit& v, PcKey key) {
  if (key.ch == 0) return OnExtendedKey(v, key.scan);
  if (key.ch == key::kEnter) return EditSelected(v);
  if (key.ch == key::kEsc) return AskToLeave(v.world) ? Next::kLeave : Next::kRedraw;
  const char letter = UpperCaseChar(static_cast<char>(key.ch));
  // Upper and lower case search alike, and characters outside A to Z are ignored.
  if (letter >= 'A' && letter <= 'Z') {
    SearchRuleByInitial(List(v), v.world.model, letter);
    List(v).repaint = true;
  }
  return Next::kReadKey;
}

}  // namespace

std::optional<RuleEdit> RuleListScreen(World& world, MakeupEditorState& state) {
  // HandleRuleLineKey passes this session value on for scrolling, where 24 means 23 visible lines.
  world.session.ScreenLines = kPageLines;
  state.list.pageLines = kPageLines;
  Visit v{world, state, {}, {}};
  DrawScreen(world, state.list);
  for (;;) {
    // Worked out on each turn because a deletion changes RuleCount and with it the top row.
    v.area = ListArea(world.model);
    if (state.list.repaint) PaintRuleList(world, v.area, state.list);
    switch (OnKey(v, WaitForAnyKey(world))) {
      case Next::kReadKey:
        break;
      case Next::kRedraw:
        DrawScreen(world, state.list);
        break;
      case Next::kEdit:
        return v.edit;
      case Next::kLeave:
        return std::nullopt;
    }
  }
}

}  // namespace kirvo
