// The ORDER list's edits at a row, as tables over small orders: where the rule goes, which
// marks stay with which rules, and where the highlight ends.
#include <gtest/gtest.h>

#include <string>

#include "editors/order/OrderEditorFixture.h"
#include "editors/order/OrderRows.h"

namespace kirvo::testing {
namespace {

// Applies the row edits straight to a model, without screen or keys, and compares the resulting
// lists and highlight with tables of cases. Check builds the lists of a case from text, Apply
// carries out its letters one after another, and DescribeOrder turns the lists back into text.
// Rows count from 1 across the three sections with their headings, so the same rule has a
// different row when a section above it grows. The cursor arithmetic is tested last, on plain
// numbers.
constexpr std::size_t kPage = 20;

class OrderRowEdits : public OrderEditorTest {
 protected:
  OrderRowEdits() { AddRules({"A", "B", "C", "D", "S", "Y", "Z"}); }

  // Each letter one edit at the highlight: i inserts D, x deletes, u and d move the rule up
  // and down, p toggles the mark.
  OrderCursor Apply(OrderCursor cursor, std::string_view edits) {
    // The cursor returned by one edit is the start of the next, so "ii" inserts the second copy
    // below the first. Toggling a mark returns no cursor and leaves the highlight where it is.
    LoadedModel& m = t.model;
    for (char e : edits) {
      switch (e) {
        case 'i':
          cursor = InsertAtRow(m, cursor, m.FindRule("D"), kPage);
          break;
        case 'x':
          cursor = DeleteAtRow(m, cursor);
          break;
        case 'u':
          cursor = MoveRowUp(m, cursor);
          break;
        case 'd':
          cursor = MoveRowDown(m, cursor, kPage);
          break;
        case 'p':
          TogglePersistentAt(m, cursor.row);
          break;
      }
    }
    return cursor;
  }

  // Write start and end exactly as DescribeOrder does, blanks included: end is compared with its
  // output, and start with end to tell whether the case is a change.
  struct Case {
    const char* what;
    const char* start;
    std::size_t row;
    const char* edits;
    const char* end;
    std::size_t rowAfter;
  };

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      t.model.ClearOrderLists();
      BuildOrder(t.model, c.start);
      const uint64_t revision = t.model.revision;
      const OrderCursor after = Apply(OrderCursor{c.row, 1}, c.edits);
      EXPECT_EQ(DescribeOrder(t.model), c.end);
      EXPECT_EQ(after.row, c.rowAfter);
      // A change must be seen by the next run; an edit that does nothing is not one.
      if (std::string(c.start) != c.end || std::string_view(c.edits).size() == 1) {
        // A row of several edits that ends where it began is left out, as with "pp": the mark is
        // set and taken away again, so equal texts do not mean that nothing was changed on the
        // way.
        EXPECT_EQ(t.model.revision != revision, std::string(c.start) != c.end);
      }
    }
  }
};

// Rows of "S | A | Z": 1 OLD ORTHOGRAPHIC, 2 S, 3 PHONOLOGICAL, 4 A, 5 NEW ORTHOGRAPHIC, 6 Z.
TEST_F(OrderRowEdits, InsertGoesBelowTheHighlightAndTheHighlightOntoIt) {
  // For "ii" from row 5 of "S | A | Z", the first D lands on row 6 and takes the highlight, the
  // second lands on row 7, and Z ends on row 8.
  Check({
      {"into empty lists on PHONOLOGICAL", "| | ;", 2, "i", "| D | ;", 3},
      {"on OLD ORTHOGRAPHIC: the front of its section", "S | A | Z ;", 1, "i", "D S | A | Z ;", 2},
      {"on NEW ORTHOGRAPHIC: the front of its section", "S | A | Z ;", 5, "i", "S | A | D Z ;", 6},
      {"on a rule: right after it", "S | A | Z ;", 4, "i", "S | A D | Z ;", 5},
      {"twice: the second copy below the first", "S | A | Z ;", 5, "ii", "S | A | D D Z ;", 7},
      {"below a marked rule, unmarked", "| A | ; A", 3, "i", "| A D | ; A", 4},
  });
}

// A mark belongs to the first PHONOLOGICAL listing of its rule. In "| A B A | ; A" deleting row 3
// must take the mark along, or it would pass to the A further down; deleting row 5 must leave it.
// The highlight keeps its row number unless no row follows.
TEST_F(OrderRowEdits, DeleteTakesTheRuleAndItsMarkOnly) {
  Check({
      {"a heading stays", "S | A | Z ;", 3, "x", "S | A | Z ;", 3},
      {"a rule: the highlight on the row that follows", "S | A B | Z ;", 4, "x", "S | B | Z ;", 4},
      {"the last PHONOLOGICAL rule: onto the next heading", "| A B | Z ;", 4, "x", "| A | Z ;", 4},
      {"the last NEW ORTHOGRAPHIC rule: the highlight up", "S | A | Y Z ;", 7, "x", "S | A | Y ;",
       6},
      {"the only NEW ORTHOGRAPHIC rule: onto its heading", "| | Z ;", 4, "x", "| | ;", 3},
      {"a marked rule: later marks stay", "| A B C D | ; A B D", 3, "x", "| B C D | ; B D", 3},
      {"a marked rule listed again below: that listing stays unmarked", "| A B A | ; A", 3, "x",
       "| B A | ;", 3},
      {"an unmarked listing of a marked rule", "| A B A | ; A", 5, "x", "| A B | ; A", 5},
  });
}

// Marks must stand in the order of their rows. When "A B C" with marks "A B" becomes "B A C", the
// marks must become "B A": left as "A B", the B would find no row after A to pair with.
TEST_F(OrderRowEdits, MovesStayInTheSectionAndMarksFollowTheirRules) {
  Check({
      {"two marked rules exchanged", "| A B C | ; A B", 4, "u", "| B A C | ; B A", 3},
      {"a marked rule down past an unmarked", "| A B | ; A", 3, "d", "| B A | ; A", 4},
      {"a marked rule up past an unmarked", "| A B | ; B", 4, "u", "| B A | ; B", 3},
      {"a reflex rule up", "| | Y Z ;", 5, "u", "| | Z Y ;", 4},
      {"the first rule of a section does not go up", "S | A | ;", 4, "u", "S | A | ;", 4},
      {"the last rule of a section does not go down", "S | A | Z ;", 2, "d", "S | A | Z ;", 2},
      {"a heading does not move", "S | A | Z ;", 3, "u", "S | A | Z ;", 3},
  });
}

// A rule that has a mark loses it from whichever of its listings is highlighted; the section
// matters only when a mark is to be set. A new mark goes in by row order: B between marks A and C
// gives "A B C", while adding it at the end would leave it without a later row.
TEST_F(OrderRowEdits, AltPMarksPhonologicalRulesAndUnmarksAnyListingOfAMarkedRule) {
  Check({
      {"an unmarked PHONOLOGICAL rule is marked", "| A B | ;", 4, "p", "| A B | ; B", 4},
      {"again: the mark goes", "| A B | ;", 4, "pp", "| A B | ;", 4},
      {"a heading: nothing", "| A | ;", 2, "p", "| A | ;", 2},
      {"an ORTHOGRAPHIC rule is never marked", "S | A | Z ;", 2, "p", "S | A | Z ;", 2},
      {"an ORTHOGRAPHIC listing of a marked rule unmarks it", "A | A | ; A", 2, "p", "A | A | ;",
       2},
      {"an unmarked PHONOLOGICAL listing unmarks the first", "| A B A | ; A", 5, "p", "| A B A | ;",
       5},
      {"a mark between marks keeps the order of the rows", "| A B C | ; A C", 4, "p",
       "| A B C | ; A B C", 4},
      {"a mark above marks", "| A B | ; B", 3, "p", "| A B | ; A B", 3},
  });
}

TEST_F(OrderRowEdits, RowsShowTheHeadingsAndTheMarkedRows) {
  BuildOrder(t.model, "S | A B A | Z ; A");
  std::string shown;
  // A heading is a row with a null node, so that is tested before the rule's name is read. Of the
  // two listings of A, the first alone is shown with P-.
  for (const OrderRow& r : OrderRows(t.model))
    shown += r.node == nullptr ? "#" + std::to_string(static_cast<int>(r.section)) + " "
                               : (r.persistent ? "P-" : "") + r.node->rule->name.str() + " ";
  EXPECT_EQ(shown, "#1 S #2 P-A B A #3 Z ");
  EXPECT_EQ(StartOrderCursor(t.model), (OrderCursor{3, 1}));
}

// With 303 rows and a page of 20, the last top row is 303 - 19 = 284. The loops of 400 steps are
// longer than the list on purpose, so the cursor must stop at either end. Going up, the top stays
// at 284 until the highlight would pass above it.
TEST(OrderCursorMoves, ThePageFollowsTheHighlightOneRowAtATime) {
  OrderCursor c{1, 1};
  for (int i = 0; i < 19; ++i) c = OrderRowDown(c, 303, kPage);
  EXPECT_EQ(c, (OrderCursor{20, 1}));
  c = OrderRowDown(c, 303, kPage);
  EXPECT_EQ(c, (OrderCursor{21, 2}));
  for (int i = 0; i < 400; ++i) c = OrderRowDown(c, 303, kPage);
  EXPECT_EQ(c, (OrderCursor{303, 284})) << "rows beyond 255 keep their numbers";
  for (int i = 0; i < 19; ++i) c = OrderRowUp(c);
  EXPECT_EQ(c, (OrderCursor{284, 284}));
  c = OrderRowUp(c);
  EXPECT_EQ(c, (OrderCursor{283, 283}));
  for (int i = 0; i < 400; ++i) c = OrderRowUp(c);
  EXPECT_EQ(c, (OrderCursor{1, 1}));
}

}  // namespace
}  // namespace kirvo::testing
