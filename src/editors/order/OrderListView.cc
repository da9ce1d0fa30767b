/*
 * Paints one page of the ORDER list from rows already worked out, changing nothing in the model.
 * It draws the frame, then writes from the cursor's top row until the page is full or the rows run
 * out. Rows without a node are headings; the others are rules behind a two-character mark column.
 */
#include "editors/order/OrderListView.h"

#include <string>
#include <string_view>

#include "editors/order/OrderScreenParts.h"
#include "platform/LetterCase.h"
#include "ui/Colours.h"

namespace kirvo {

namespace {

constexpr int kRowsLeft = 4;
constexpr int kFirstLine = 4;
// A name longer than a rule name may be (a hand-made makeup) stops at the frame.
constexpr std::size_t kNameWidth = 21;

std::string_view Heading(OrderSection section) {
  switch (section) {
    case OrderSection::kOldOrthographic:
      return "OLD ORTHOGRAPHIC";
    case OrderSection::kPhonological:
      return "PHONOLOGICAL";
    case OrderSection::kNewOrthographic:
      break;
  }
  return "NEW ORTHOGRAPHIC";
}

void WriteRow(World& world, const OrderRow& row, bool highlighted) {
  Console& con = world.console;
  if (row.node == nullptr) {
    if (highlighted) {
      WriteHighlighted(world, Heading(row.section));
    } else {
      con.Write(Heading(row.section));
    }
    return;
  }
  con.Write(row.persistent ? "P-" : "  ");
  // Works on a shortened copy, so lower-casing leaves the rule's own name alone.
  std::string name = row.node->rule->name.str().substr(0, kNameWidth);
  LowerCaseString(name);
  if (highlighted) {
    HighlightColours(world);
    con.WriteGlyphs(name);
    NormalColours(world);
  } else {
    con.WriteGlyphs(name);
  }
}

}  // namespace

void DrawOrderList(World& world, const std::vector<OrderRow>& rows, OrderCursor cursor,
                   std::size_t pageLines) {
  Console& con = world.console;
  DrawOrderBox(world);
  NormalColours(world);
  int line = kFirstLine;
  std::size_t written = 0;
  for (std::size_t number = cursor.top; number <= rows.size(); ++number) {
    if (written == pageLines) {
      con.GotoXY(kRowsLeft, line);
      con.Write(" ...");
      break;
    }
    con.GotoXY(kRowsLeft, line++);
    WriteRow(world, rows[number - 1], number == cursor.row);
    ++written;
  }
}

}  // namespace kirvo
