#pragma once
// The ORDER list as the order editor shows it: one column of rows over the three sections,
// each section's heading followed by its rules, numbered from 1. The cursor is a row number
// and the first row shown; every edit at a row goes through the model's order operations and
// gives back where the highlight stands afterwards. Nothing here draws.
#include <cstddef>
#include <vector>

#include "model/LoadedModel.h"

namespace kirvo {

enum class OrderSection { kOldOrthographic = 1, kPhonological = 2, kNewOrthographic = 3 };

struct OrderRow {
  OrderSection section = OrderSection::kPhonological;
  const OrderNode* node = nullptr;  // none for the section's heading
  bool persistent = false;          // a PHONOLOGICAL row paired with a PersistentList node
};

// Rows and their count are as wide as the lists: an order of any length scrolls whole.
struct OrderCursor {
  std::size_t row = 1;  // the highlighted row
  std::size_t top = 1;  // the first row shown
  friend bool operator==(const OrderCursor&, const OrderCursor&) = default;
};

// Every row, top to bottom: OLD ORTHOGRAPHIC, its rules, PHONOLOGICAL, ..., NEW ORTHOGRAPHIC, ...
std::vector<OrderRow> OrderRows(const LoadedModel& model);

// The row at the number (kept within the list).
OrderRow OrderRowAt(const LoadedModel& model, std::size_t row);

const OrderList& SectionList(const LoadedModel& model, OrderSection section);

// The highlight on the PHONOLOGICAL heading, on the first page.
OrderCursor StartOrderCursor(const LoadedModel& model);

// One row up (down); the page follows the highlight one row at a time.
OrderCursor OrderRowUp(OrderCursor cursor);
OrderCursor OrderRowDown(OrderCursor cursor, std::size_t rowCount, std::size_t pageLines);

// The rule goes below the highlighted row: at the front of the section on a heading, right
// after the highlighted rule otherwise. The highlight moves onto the new row.
OrderCursor InsertAtRow(LoadedModel& model, OrderCursor cursor, const RuleRecord* rule,
                        std::size_t pageLines);

// The highlighted rule leaves its section (and its persistent mark with it). The highlight
// stays on the row that now follows, except after the very last row of the list.
OrderCursor DeleteAtRow(LoadedModel& model, OrderCursor cursor);

// The highlighted rule changes places with its neighbour within its section, marks
// following their rules; the highlight follows the rule, and the page moves only as far as
// it takes to keep the highlight on it.
OrderCursor MoveRowUp(LoadedModel& model, OrderCursor cursor);
OrderCursor MoveRowDown(LoadedModel& model, OrderCursor cursor, std::size_t pageLines);

// Alt+P on a row: a rule marked anywhere loses its first mark; otherwise a PHONOLOGICAL row
// gains one. False when nothing changed (a heading, an unmarked ORTHOGRAPHIC rule).
bool TogglePersistentAt(LoadedModel& model, std::size_t row);

}  // namespace kirvo
