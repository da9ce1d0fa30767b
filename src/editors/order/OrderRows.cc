/*
 * Flattens the model's three order lists into one numbered column of rows and turns edits at a row
 * number into operations on the list behind it. Each edit builds the rows afresh from the model,
 * finds the section and node at the cursor, calls the model, and returns an adjusted cursor. No
 * rows are kept between calls, so a caller has to fetch them again after an edit.
 */
#include "editors/order/OrderRows.h"

#include <algorithm>

namespace kirvo {

namespace {

void AddSection(std::vector<OrderRow>& rows, OrderSection section, const OrderList& list) {
  rows.push_back(OrderRow{section, nullptr, false});
  for (const OrderNode* n = list.head; n != nullptr; n = n->next)
    rows.push_back(OrderRow{section, n, false});
}

// Takes the nodes from the model's pairing, not straight from the list, because only the pairing
// tells which node carries a persistent mark.
void AddPhonological(std::vector<OrderRow>& rows, const LoadedModel& model) {
  rows.push_back(OrderRow{OrderSection::kPhonological, nullptr, false});
  for (const PairedOrderNode paired : model.PhonologicalPairing())
    rows.push_back(OrderRow{OrderSection::kPhonological, paired.node, paired.persistent()});
}

// The page moves as little as it takes to show the highlighted row.
OrderCursor OnPage(OrderCursor cursor, std::size_t pageLines) {
  // A page of 0 lines counts as 1; otherwise the top row would be set one past the highlight.
  const std::size_t lines = std::max<std::size_t>(pageLines, 1);
  cursor.top = std::min(cursor.top, cursor.row);
  // With row 12, top 1 and 10 lines, 12 >= 11, so top becomes 3 and rows 3 to 12 show.
  if (cursor.row >= cursor.top + lines) cursor.top = cursor.row - lines + 1;
  return cursor;
}

}  // namespace

// StartOrderCursor and DeleteAtRow rely on this section order, so a change here has to be carried
// over to them.
std::vector<OrderRow> OrderRows(const LoadedModel& model) {
  std::vector<OrderRow> rows;
  AddSection(rows, OrderSection::kOldOrthographic, model.EtymonOrthoList);
  AddPhonological(rows, model);
  AddSection(rows, OrderSection::kNewOrthographic, model.ReflexOrthoList);
  return rows;
}

OrderRow OrderRowAt(const LoadedModel& model, std::size_t row) {
  const std::vector<OrderRow> rows = OrderRows(model);
  // The three headings are there even in an empty order, so the clamp has a valid range and the
  // index exists.
  return rows[std::clamp<std::size_t>(row, 1, rows.size()) - 1];
}

const OrderList& SectionList(const LoadedModel& model, OrderSection section) {
  switch (section) {
    case OrderSection::kOldOrthographic:
      return model.EtymonOrthoList;
    case OrderSection::kPhonological:
      return model.PhonologicalList;
    case OrderSection::kNewOrthographic:
      break;
  }
  return model.ReflexOrthoList;
}

OrderCursor StartOrderCursor(const LoadedModel& model) {
  std::size_t etymon = 0;
  for (const OrderNode* n = model.EtymonOrthoList.head; n != nullptr; n = n->next) ++etymon;
  // Adds 2 for the two headings: with 3 rules in the first section, its heading is row 1, the
  // rules are rows 2 to 4, and the PHONOLOGICAL heading is row 5.
  return OrderCursor{etymon + 2, 1};
}

OrderCursor OrderRowUp(OrderCursor cursor) {
  if (cursor.row > 1) --cursor.row;
  cursor.top = std::min(cursor.top, cursor.row);
  return cursor;
}

OrderCursor OrderRowDown(OrderCursor cursor, std::size_t rowCount, std::size_t pageLines) {
  if (cursor.row < rowCount) ++cursor.row;
  return OnPage(cursor, pageLines);
}

OrderCursor InsertAtRow(LoadedModel& model, OrderCursor cursor, const RuleRecord* rule,
                        std::size_t pageLines) {
  if (rule == nullptr) return cursor;
  const std::vector<OrderRow> rows = OrderRows(model);
  cursor.row = std::clamp<std::size_t>(cursor.row, 1, rows.size());
  const OrderRow at = rows[cursor.row - 1];
  model.InsertOrder(SectionList(model, at.section), at.node, rule);
  // The row count from before the insertion is one short; adding 1 lets the highlight step onto a
  // rule added below the last row.
  return OrderRowDown(cursor, rows.size() + 1, pageLines);
}

OrderCursor DeleteAtRow(LoadedModel& model, OrderCursor cursor) {
  const OrderRow at = OrderRowAt(model, cursor.row);
  if (at.node == nullptr) return cursor;
  // Only the last rule of the last section has no row after it. The highlight steps up here, while
  // the node can still be read, as its links may not be used after RemoveOrder.
  if (at.section == OrderSection::kNewOrthographic && at.node->next == nullptr) {
    --cursor.row;
    cursor.top = std::min(cursor.top, cursor.row);
  }
  model.RemoveOrder(SectionList(model, at.section), at.node);
  return cursor;
}

OrderCursor MoveRowUp(LoadedModel& model, OrderCursor cursor) {
  const OrderRow at = OrderRowAt(model, cursor.row);
  // A heading, or a move the model turns down, leaves both the list and the cursor as they were.
  if (at.node == nullptr || !model.MoveOrderUp(SectionList(model, at.section), at.node))
    return cursor;
  --cursor.row;
  cursor.top = std::min(cursor.top, cursor.row);
  return cursor;
}

OrderCursor MoveRowDown(LoadedModel& model, OrderCursor cursor, std::size_t pageLines) {
  const OrderRow at = OrderRowAt(model, cursor.row);
  if (at.node == nullptr || !model.MoveOrderDown(SectionList(model, at.section), at.node))
    return cursor;
  ++cursor.row;
  return OnPage(cursor, pageLines);
}

bool TogglePersistentAt(LoadedModel& model, std::size_t row) {
  const OrderRow at = OrderRowAt(model, row);
  if (at.node == nullptr) return false;
  // Unmarking is tried first and goes by rule, so a row of any section can clear a mark. Marking
  // goes by node and is reached only when there was no mark to take away.
  if (model.UnmarkPersistent(at.node->rule)) return true;
  return at.section == OrderSection::kPhonological && model.MarkPersistent(at.node);
}

}  // namespace kirvo
