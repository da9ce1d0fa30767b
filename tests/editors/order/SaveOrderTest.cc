// Alt+S in the order editor: the question, the file written only on Y, its bytes read back
// to the same lists, a failed write shown with the old file kept, and a long order saved whole.
#include <gtest/gtest.h>

#include <string>

#include "editors/order/OrderEditorFixture.h"
#include "model/OrderFile.h"
#include "model/TextSource.h"
#include "support/ScreenCells.h"

namespace kirvo::testing {
namespace {

// Each test starts with an order that differs from the file on disk, so the disk itself shows
// whether a save took place.
class SaveOrder : public OrderEditorTest {
 protected:
  SaveOrder() {
    AddRules({"ASSIM", "LENITION", "SPELL"});
    // Bars part the three sections, and the names after the semicolon are the persistent rules.
    // LENITION is named twice here but gets one line in the saved phonological section, with a
    // PERSISTENT line above it.
    BuildOrder(t.model, "SPELL | ASSIM LENITION | SPELL ; LENITION");
    t.dir.Write("SPANISH.ORD", kOldFile);
  }

  // The file read into a model with the same rules, as the next start would read it.
  std::string ReadBack() {
    TestWorld other;
    for (const char* name : {"ASSIM", "LENITION", "SPELL"})
      other.model.LinkRule(other.model.NewRule(name));
    // R1000 to R1299 are the names the long-order test adds. Asking t.model first keeps the other
    // tests to the three rules above.
    for (int i = 0; i < 300; ++i)
      if (t.model.FindRule("R" + std::to_string(1000 + i)) != nullptr)
        other.model.LinkRule(other.model.NewRule("R" + std::to_string(1000 + i)));
    const std::string bytes = t.dir.Read("SPANISH.ORD");
    TextSource in(bytes);
    ReadOrder(other.world, in, other.notices);
    return DescribeOrder(other.model);
  }

  static constexpr std::string_view kOldFile = "PHONOLOGICAL\r\n  assim\r\n";
};

TEST_F(SaveOrder, OnlyYWritesTheFile) {
  // The question is answered by n, by Esc, and by Enter after a Tab to the other pane. The last
  // <Esc> of each string leaves the editor, so the second string needs two.
  for (const char* keys : {"<A-S>n<Esc>", "<A-S><Esc><Esc>", "<Tab><A-S><Enter><Esc>"}) {
    SCOPED_TRACE(keys);
    Run(keys);
    EXPECT_EQ(t.dir.Read("SPANISH.ORD"), kOldFile);
  }
  Run("<A-S>y<Esc>");
  EXPECT_EQ(t.dir.Read("SPANISH.ORD"),
            "ORTHOGRAPHIC\r\n  spell\r\nPHONOLOGICAL\r\n  assim\r\n    PERSISTENT\r\n"
            "  lenition\r\nORTHOGRAPHIC\r\n  spell\r\n");
  EXPECT_EQ(ReadBack(), DescribeOrder(t.model));
}

TEST_F(SaveOrder, TheQuestionNamesTheFileAndGoesWithItsKey) {
  // AtKey(n) is the screen on which key n, counted from 0, was awaited: 1 shows the question
  // before n, 2 the screen after that answer, and 4 the second question before Y.
  Run("<A-S>n<Tab><A-S>Y<Esc>");
  std::string shown;
  for (int row = 15; row <= 19; ++row) shown += Cells(AtKey(1), row, 20, 68) + "\n";
  EXPECT_EQ(shown,
            "┌───────────────────────────────────────────────┐\n"
            "│ Do you want to save as \"SPANISH.ord\",         │\n"
            "│ replacing the contents of that file on disk?  │\n"
            "│ Press <Y> for Yes, any other key for No.      │\n"
            "└───────────────────────────────────────────────┘\n");
  EXPECT_EQ(AtKey(2), AtKey(0)) << "the screen comes back whole";
  EXPECT_EQ(Cells(AtKey(4), 16, 20, 46), "│ Do you want to save as \"S") << "from SUPPLY too";
  EXPECT_EQ(ReadBack(), DescribeOrder(t.model)) << "upper-case Y saves too";
}

TEST_F(SaveOrder, AFailedWriteIsShownAndTheOldFileStaysAndSoDoTheEdits) {
  t.model.MarkAsLoaded();
  t.directory.Inject({FileOperation::kWrite, "No space left on device", "", 10});
  Run("<Down><C-PgDn><A-S>y<Space><Esc>");
  EXPECT_NE(AtKey(4).Text().find("No space left on device"), std::string::npos) << AtKey(4).Text();
  EXPECT_NE(AtKey(4).Text().find("the old file is kept"), std::string::npos);
  EXPECT_EQ(t.dir.Read("SPANISH.ORD"), kOldFile);
  EXPECT_EQ(DescribeOrder(t.model), "SPELL | LENITION ASSIM | SPELL ; LENITION");
  // The move made by <C-PgDn> still counts as a change, since a failed write must not pass for a
  // save.
  EXPECT_TRUE(t.model.OrderChanges.Any());
}

TEST_F(SaveOrder, AnEntryForARuleTheMakeupLacksIsShownAndSavedWithTheRest) {
  t.model.AppendOrder(t.model.PhonologicalList, t.model.RuleNotLoaded("GONE"));
  Run("<A-S>y<Esc>");
  // Headings take rows too: from screen row 4 come a heading, spell, a heading, assim and
  // lenition, so the appended entry falls on row 9.
  EXPECT_EQ(Cells(AtKey(0), 9, 4, 9), "  gone");
  EXPECT_EQ(t.dir.Read("SPANISH.ORD"),
            "ORTHOGRAPHIC\r\n  spell\r\nPHONOLOGICAL\r\n  assim\r\n    PERSISTENT\r\n"
            "  lenition\r\n  gone\r\nORTHOGRAPHIC\r\n  spell\r\n");
}

TEST_F(SaveOrder, AnOrderOf300RowsScrollsToItsEndAndSavesWhole) {
  t.model.ClearOrderLists();
  std::string order = "| ";
  for (int i = 0; i < 300; ++i) {
    const std::string name = "R" + std::to_string(1000 + i);
    AddRules({name});
    order += name + " ";
  }
  BuildOrder(t.model, order + "| ;");
  // 303 rows: End puts the last one on the last line, Up the last rule above it.
  Run("<End><Up><A-S>y<Esc>");
  // Screen rows 4 to 23 show 20 rows, so with row 303 at the bottom the top one is 303 - 19 = 284.
  // Two headings precede R1000 on row 3, which makes row 284 R1281.
  EXPECT_EQ(Cells(AtKey(2), 22, 4, 10), "  r1299");
  EXPECT_EQ(AtKey(2).At(6, 22).attr, 0x4F);
  EXPECT_EQ(Cells(AtKey(2), 4, 4, 10), "  r1281") << "row 284 at the top";
  EXPECT_EQ(Cells(AtKey(1), 23, 4, 19), "NEW ORTHOGRAPHIC");
  EXPECT_EQ(ReadBack(), DescribeOrder(t.model));
}

}  // namespace
}  // namespace kirvo::testing
