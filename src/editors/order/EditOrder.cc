/*
 * Runs the two-pane order editor as a keyboard loop: the ORDER list takes keys until the user
 * crosses to the SUPPLY list, and back, until a key in either pane ends the editor. Both panes
 * share one state with the highlight positions, the pane flag and the buffered rule. A rule chosen
 * in SUPPLY goes into the buffer, and Insert in ORDER places it through the row operations. Those
 * change the model at once, so leaving neither undoes the edits nor writes the file.
 */
#include "editors/order/EditOrder.h"

#include <cstddef>
#include <vector>

#include "editors/common/RuleListView.h"
#include "editors/order/OrderListView.h"
#include "editors/order/OrderRows.h"
#include "editors/order/OrderScreenParts.h"
#include "editors/order/SaveOrderDialogue.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/HelpViewer.h"

namespace kirvo {

namespace {

constexpr int kPageLines = 20;
constexpr std::size_t kPage = kPageLines;
constexpr int kSupplyHelpTopic = 20;
// The ORDER list's topics follow the section of the highlight: 21, 22, 23.
constexpr int kOrderHelpTopicBefore = 20;

constexpr RuleListArea kSupplyArea{58, 78, 4, 24, 4};

// The two flags steer the loops: a key handler sets one, and the running screen loop ends at its
// next test. The buffer is null when RuleList is null, and inserting then does nothing.
struct OrderEditorState {
  bool inSupply = false;
  bool leave = false;
  const RuleRecord* buffer = nullptr;
  OrderCursor cursor;
  RuleListState supply;
};

// The help is shown on the full page of lines, and the editor goes on with its own.
void Help(World& world, int topic) {
  world.session.ScreenLines = 24;
  world.session.HelpPage = topic;
  ShowHelp(world);
  world.session.ScreenLines = kPageLines;
}

class OrderEditor {
 public:
  explicit OrderEditor(World& world) : world_(world), model_(world.model) {}

  void Run() {
    state_.buffer = model_.RuleList;
    Console& con = world_.console;
    NormalColours(world_);
    con.FullWindow();
    con.ClearWindow();
    world_.session.ScreenLines = kPageLines;
    DrawBufferBox(world_);
    DrawOrderKeyBox(world_);
    state_.cursor = StartOrderCursor(model_);
    DrawOrderList(world_, OrderRows(model_), state_.cursor, kPage);
    ShowBufferRule(world_, state_.buffer);
    // The SUPPLY names are first painted when the user goes over to them.
    DrawSupplyBox(world_);
    state_.supply.pageLines = kPageLines;
    StartRuleList(state_.supply, model_);
    // Each screen function returns when the pane changes or the editor is left, so switching does
    // not nest one screen inside the other.
    while (!state_.leave) {
      if (state_.inSupply) {
        SupplyScreen();
      } else {
        OrderScreen();
      }
    }
  }

 private:
  void OrderScreen() {
    DrawLocationPanel(world_);
    while (!state_.leave && !state_.inSupply) {
      // Built afresh for each key, because an edit can remove or reorder the nodes the rows point
      // to.
      const std::vector<OrderRow> rows = OrderRows(model_);
      DrawOrderList(world_, rows, state_.cursor, kPage);
      OnOrderKey(WaitForAnyKey(world_), rows);
    }
  }

  void OnOrderKey(PcKey k, const std::vector<OrderRow>& rows) {
    OrderCursor& cursor = state_.cursor;
    if (k.ch == key::kEnter || k.ch == key::kEsc) {
      state_.leave = true;
      return;
    }
    if (k.ch == key::kTab) {
      state_.inSupply = true;
      return;
    }
    // Past this point only keys without a character count; typed letters do nothing in this pane.
    if (k.ch != 0) return;
    const auto down = [&](std::size_t times) {
      // OrderRowDown stops at the last row, so rows.size() steps reach the end from anywhere.
      for (std::size_t i = 0; i < times; ++i) cursor = OrderRowDown(cursor, rows.size(), kPage);
    };
    const auto up = [&](std::size_t times) {
      for (std::size_t i = 0; i < times; ++i) cursor = OrderRowUp(cursor);
    };
    switch (k.scan) {
      case scan::kUp:
        return up(1);
      case scan::kDown:
        return down(1);
      case scan::kHome:
        return up(rows.size());
      case scan::kEnd:
        return down(rows.size());
      case scan::kPgUp:
        return up(kPage - 1);
      case scan::kPgDn:
        // One less than a page keeps a row in common: in a long list the highlight goes from row 1
        // to 20 with the page still, then to 39 with row 20 at the top.
        return down(kPage - 1);
      case scan::kRight:
        state_.inSupply = true;
        return;
      case scan::kInsert:
        cursor = InsertAtRow(model_, cursor, state_.buffer, kPage);
        return;
      case scan::kDelete:
        return Delete();
      // Ctrl+Up and Ctrl+Down too: many terminals keep Ctrl+PgUp and Ctrl+PgDn for their tabs.
      case scan::kCtrlPgUp:
      case scan::kCtrlUp:
        cursor = MoveRowUp(model_, cursor);
        return;
      case scan::kCtrlPgDn:
      case scan::kCtrlDown:
        cursor = MoveRowDown(model_, cursor, kPage);
        return;
      case scan::kAltP:
        TogglePersistentAt(model_, cursor.row);
        return;
      case scan::kAltS:
        SaveOrderDialogue(world_);
        return;
      case scan::kF1:
        return Help(world_, kOrderHelpTopicBefore +
                                static_cast<int>(OrderRowAt(model_, cursor.row).section));
      default:
        return;
    }
  }

  void Delete() {
    // A heading has no node, so Delete on it asks nothing.
    if (OrderRowAt(model_, state_.cursor.row).node == nullptr) return;
    if (ConfirmOrderDeletion(world_)) state_.cursor = DeleteAtRow(model_, state_.cursor);
    // Drawn again after either answer, not just after a deletion.
    DrawLocationPanel(world_);
  }

  void SupplyScreen() {
    DrawChooseRulePanel(world_);
    DrawSupplyBox(world_);
    // Forces a full painting on entry; later passes paint the list here only when the flag is set.
    state_.supply.repaint = true;
    while (!state_.leave && state_.inSupply) {
      ShowBufferRule(world_, state_.buffer);
      if (state_.supply.repaint) PaintRuleList(world_, kSupplyArea, state_.supply);
      OnSupplyKey(WaitForAnyKey(world_));
    }
  }

  void OnSupplyKey(PcKey k) {
    RuleListState& list = state_.supply;
    if (k.ch == key::kEsc) {
      state_.leave = true;
      return;
    }
    if (k.ch == key::kTab) {
      state_.inSupply = false;
      return;
    }
    if (k.ch == key::kEnter) {
      // Enter fills the buffer here, whereas in the ORDER list it leaves the editor. With no
      // current rule the buffer keeps its old one.
      if (list.current != nullptr) state_.buffer = list.current;
      return;
    }
    if (k.ch != 0) {
      const char letter = UpperCaseChar(static_cast<char>(k.ch));
      if (letter >= 'A' && letter <= 'Z') {
        SearchRuleByInitial(list, model_, letter);
        list.repaint = true;
      }
      return;
    }
    switch (k.scan) {
      case scan::kUp:
        return HighlightPrevRule(world_, kSupplyArea, list);
      case scan::kDown:
        return HighlightNextRule(world_, kSupplyArea, list);
      case scan::kPgUp:
        // The loop has no body because its condition does the moving: up to 19 steps, fewer when
        // SelectPrevRule returns false.
        for (std::size_t i = 0; i + 1 < kPage && SelectPrevRule(list); ++i) {
        }
        list.repaint = true;
        return;
      case scan::kPgDn:
        for (std::size_t i = 0; i + 1 < kPage && SelectNextRule(list, model_); ++i) {
        }
        list.repaint = true;
        return;
      case scan::kHome:
        if (list.selection > 1) StartRuleList(list, model_);
        return;
      case scan::kEnd:
        if (list.selection < model_.RuleCount) SelectRuleAt(list, model_, model_.RuleCount);
        return;
      case scan::kLeft:
        state_.inSupply = false;
        return;
      case scan::kAltS:
        SaveOrderDialogue(world_);
        return;
      case scan::kF1:
        return Help(world_, kSupplyHelpTopic);
      default:
        return;
    }
  }

  World& world_;
  LoadedModel& model_;
  OrderEditorState state_;
};

}  // namespace

void EditOrder(World& world) {
  if (!world.catalogue.Current().hasMakeup) {
    ShowMakeupMissing(world);
  } else {
    OrderEditor(world).Run();
  }
  // Run leaves 20 lines in the session, so 24 is set again here for the screens that follow.
  world.session.ScreenLines = 24;
}

}  // namespace kirvo
