// Random edits of the ORDER list at random rows keep every persistent mark paired with a
// PHONOLOGICAL row, and the order file written afterwards reads back to the same lists.
// KIRVO_PROPERTY_RUNS sets how many editing sequences are tried.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "editors/order/OrderEditorFixture.h"
#include "editors/order/OrderRows.h"
#include "model/OrderFile.h"
#include "model/TextSource.h"

namespace kirvo::testing {
namespace {

// Puts one model through runs of 40 random edits, checking the pairing after each edit, then
// writes its lists as text and reads them into a second model for comparison. One seeded generator
// serves the whole test, so a failing run is reached again by going through the runs before it.
// Without the variable there are 300 runs; text that atoi reads as 0 or less still gives one run.
int Runs() {
  const char* runs = std::getenv("KIRVO_PROPERTY_RUNS");
  return runs != nullptr ? std::max(1, std::atoi(runs)) : 300;
}

const std::vector<std::string> kRules = {"A", "B", "C", "D", "E"};

class OrderEditProperty : public OrderEditorTest {
 protected:
  OrderEditProperty() {
    AddRules(kRules);
    readBack.catalogue = t.catalogue;
    for (const std::string& name : kRules) readBack.model.LinkRule(readBack.model.NewRule(name));
  }
  // Its rules are records of its own with the same names, so the two models are compared by
  // DescribeOrder's text and not by pointer.
  TestWorld readBack;
};

TEST_F(OrderEditProperty, MarksStayPairedAndTheFileReadsBackTheSame) {
  std::mt19937 random(20240611);
  for (int run = 0; run < Runs(); ++run) {
    t.model.ClearOrderLists();
    std::string edits;
    for (int step = 0; step < 40; ++step) {
      // Counted anew at each step because edits change it: the cursor must fall on a row that is
      // present, headings included.
      const std::size_t rows = OrderRows(t.model).size();
      OrderCursor cursor{std::uniform_int_distribution<std::size_t>(1, rows)(random), 1};
      const RuleRecord* rule = t.model.FindRule(kRules[random() % kRules.size()]);
      // Inserts take two of the five cases against one for deletes, so lists tend to grow.
      switch (random() % 5) {
        case 0:
        case 1:
          InsertAtRow(t.model, cursor, rule, 20);
          edits += "i";
          break;
        case 2:
          DeleteAtRow(t.model, cursor);
          edits += "x";
          break;
        case 3:
          (random() % 2 ? MoveRowUp(t.model, cursor) : MoveRowDown(t.model, cursor, 20));
          edits += "m";
          break;
        default:
          TogglePersistentAt(t.model, cursor.row);
          edits += "p";
          break;
      }
      edits += std::to_string(cursor.row) + " ";
      ASSERT_TRUE(MarksArePaired(t.model))
          << "run " << run << " after " << edits << ": " << DescribeOrder(t.model);
    }
    readBack.model.ClearOrderLists();
    const std::string file = OrderText(t.model);
    TextSource in(file);
    ReadOrder(readBack.world, in, readBack.notices);
    ASSERT_EQ(DescribeOrder(readBack.model), DescribeOrder(t.model))
        << "run " << run << " after " << edits << "\n"
        << file;
  }
}

}  // namespace
}  // namespace kirvo::testing
