// The order editor as the user sees it: whole screens, the boxes it asks its questions in,
// the SUPPLY list and the BUFFER, help, and leaving.
#include <gtest/gtest.h>

#include <string>

#include "editors/order/OrderEditorFixture.h"
#include "support/NumberedHelp.h"
#include "support/ScreenCells.h"
#include "support/ScreenMatch.h"

namespace kirvo::testing {
namespace {

class OrderEditorScreen : public OrderEditorTest {
 protected:
  // The columns of the ORDER rows (from 4) of screen lines top..bottom, one line each,
  // trailing blanks left out.
  static std::string OrderColumn(const Screen& s, int top, int bottom) {
    // A blank screen line still adds its newline, so the expected text needs one line for each row
    // from top to bottom. The two cells before a name are kept: "  assim" is unmarked, "P-assim"
    // is marked.
    std::string text;
    for (int row = top; row <= bottom; ++row) {
      std::string line = Cells(s, row, 4, 26);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      text += line + "\n";
    }
    return text;
  }
  static std::string BufferName(const Screen& s) { return Cells(s, 4, 31, 53); }
  static std::string SupplyLine(const Screen& s, int row) {
    std::string line = Cells(s, row, 58, 78);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
};

constexpr std::string_view kEmptyOrder =
    " ╔════════════════════════╗        ╔══════════╗        ╔══════════════════════╗\n"
    " ║         ORDER          ║        ║  BUFFER  ║        ║       SUPPLY *       ║\n"
    " ╟────────────────────────╢  ╔═════╩══════════╩══════╗ ╟──────────────────────╢\n"
    " ║ OLD ORTHOGRAPHIC       ║  ║ assim                 ║ ║                      ║\n"
    " ║ PHONOLOGICAL           ║  ╚═══════════════════════╝ ║                      ║\n"
    " ║ NEW ORTHOGRAPHIC       ║                            ║                      ║\n"
    " ║                        ║      /│                    ║                      ║\n"
    " ║                        ║     / └─────────────────────────────────┐         ║\n"
    " ║                        ║    /  ► Move highlight to location.     │         ║\n"
    " ║                        ║   /   ► Press <Delete> to delete        │         ║\n"
    " ║                        ║  <        highlighted name.             │         ║\n"
    " ║                        ║   \\   ► Press <Insert> to insert name   │         ║\n"
    " ║                        ║    \\      from Buffer, below highlight. │         ║\n"
    " ║                        ║     \\ ┌─────────────────────────────────┘         ║\n"
    " ║                        ║      \\│                    ║                      ║\n"
    " ║                        ║                            ║                      ║\n"
    " ║                        ║                            ║                      ║\n"
    " ║                        ║                            ║                      ║\n"
    " ║                        ║                            ║                      ║\n"
    " ║                        ║                            ║                      ║\n"
    " ║                        ║   ┌──────────────────┐     ║                      ║\n"
    " ║                        ║   │  <Enter> = Accept│     ║                      ║\n"
    " ║                        ║   │ <Alt><S> = Save  │     ║                      ║\n"
    " ║                        ║   │     <F1> = Help  │     ║                      ║\n"
    " ╚════════════════════════╝   └──────────────────┘     ╚══════════════════════╝\n";

TEST_F(OrderEditorScreen, EmptyListsShowTheThreeHeadingsWithPhonologicalHighlighted) {
  AddRules({"ASSIM", "LENITION"});
  Run("<Ins><Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(0), kEmptyOrder,
                            "\n\n\n"
                            "..............................HHHHHH\n"
                            "...HHHHHHHHHHHH\n"));
  EXPECT_EQ(OrderColumn(AtKey(1), 4, 7),
            "OLD ORTHOGRAPHIC\nPHONOLOGICAL\n  assim\nNEW ORTHOGRAPHIC\n");
  EXPECT_EQ(AtKey(1).At(6, 6).attr, 0x4F) << "the new rule is highlighted";
  EXPECT_EQ(AtKey(1).At(4, 6).attr, 0x1F) << "its prefix is not";
  EXPECT_EQ(DescribeOrder(t.model), "| ASSIM | ;");
}

// Key 2 is asked for after Down and Alt+P, so its screen still has the highlight on assim. Column
// 4 holds the P and column 6 the first letter: the highlight covers the name and leaves the prefix
// in the normal colour.
TEST_F(OrderEditorScreen, TheMarkShowsAsP) {
  AddRules({"ASSIM", "LENITION"});
  BuildOrder(t.model, "| ASSIM LENITION | ;");
  Run("<Down><A-P><Down><Esc>");
  EXPECT_EQ(OrderColumn(AtKey(2), 6, 7), "P-assim\n  lenition\n");
  EXPECT_EQ(AtKey(2).At(4, 6).attr, 0x1F);
  EXPECT_EQ(AtKey(2).At(6, 6).attr, 0x4F);
}

// With 22 rules between the headings, row n from 3 to 24 holds r(n+7): row 20 is r27 and row 21 is
// r28. A page has 20 rows, so reaching row 21 moves the top to row 2, and reaching row 22 moves it
// to row 3. End goes to row 25 with row 6, r13, at the top.
TEST_F(OrderEditorScreen, ALongOrderEndsWithDotsAndScrollsOneRowAtATime) {
  std::vector<std::string> names;
  for (int i = 10; i < 32; ++i) names.push_back("R" + std::to_string(i));
  AddRules(names);
  std::string order = "| ";
  for (const std::string& n : names) order += n + " ";
  BuildOrder(t.model, order + "| ;");
  // 25 rows: the highlight starts on row 2; the 19th Down reaches row 21, past the page.
  Run("<Down*18><Down><Down><End><Esc>");
  std::string firstPage = "OLD ORTHOGRAPHIC\nPHONOLOGICAL\n";
  for (int i = 10; i < 28; ++i) firstPage += "  r" + std::to_string(i) + "\n";
  EXPECT_EQ(OrderColumn(AtKey(0), 4, 24), firstPage + " ...\n");
  EXPECT_EQ(OrderColumn(AtKey(18), 4, 24), firstPage + " ...\n");
  EXPECT_EQ(AtKey(18).At(6, 23).attr, 0x4F) << "row 20 on the last line of the page";
  EXPECT_EQ(OrderColumn(AtKey(19), 4, 5), "PHONOLOGICAL\n  r10\n");
  EXPECT_EQ(Cells(AtKey(19), 23, 4, 10), "  r28  ");
  EXPECT_EQ(AtKey(19).At(6, 23).attr, 0x4F);
  EXPECT_EQ(OrderColumn(AtKey(20), 4, 4), "  r10\n");
  EXPECT_EQ(OrderColumn(AtKey(21), 4, 24),
            "  r13\n  r14\n  r15\n  r16\n  r17\n  r18\n  r19\n  r20\n  r21\n  r22\n  r23\n"
            "  r24\n  r25\n  r26\n  r27\n  r28\n  r29\n  r30\n  r31\nNEW ORTHOGRAPHIC\n\n")
      << "the page ends with the last row, and no dots";
  EXPECT_EQ(AtKey(21).At(4, 23).attr, 0x4F);
}

// The keys count from 0 with the answers included: key 3 is the n, key 6 the y and key 8 the Y.
// The first Del brings no question, as it falls on a heading; otherwise it would take the Down as
// its answer and shift all the later screens.
TEST_F(OrderEditorScreen, DeleteAsksFirstAndOnlyYDeletes) {
  AddRules({"ASSIM", "LENITION", "SPELL"});
  BuildOrder(t.model, "| ASSIM | SPELL LENITION ;");
  // Rows: 1 OLD, 2 PHONOLOGICAL, 3 assim, 4 NEW, 5 spell, 6 lenition.
  Run("<Del><Down><Del>n<End><Del>y<Del>Y<Esc>");
  EXPECT_EQ(AtKey(1), AtKey(0)) << "Del on a heading does nothing";
  const Screen& box = AtKey(3);
  std::string shown;
  for (int row = 7; row <= 15; ++row) shown += Cells(box, row, 30, 47) + "\n";
  EXPECT_EQ(shown,
            "┌────────────────┐\n"
            "│ Do you really  │\n"
            "│ want to delete │\n"
            "│ this name?     │\n"
            "│ Press <Y>      │\n"
            "│ for Yes,       │\n"
            "│ any other key  │\n"
            "│ for No.        │\n"
            "└────────────────┘\n");
  // 0x9F is the normal 0x1F with the top bit set, which is the blink bit of a text-mode attribute.
  EXPECT_EQ(box.At(41, 10).attr, 0x9F) << "the question mark blinks";
  EXPECT_EQ(Cells(AtKey(4), 7, 30, 35), "    /│") << "the panel is back";
  // The last NEW ORTHOGRAPHIC rule went, the highlight up onto spell; then spell went too.
  EXPECT_EQ(OrderColumn(AtKey(7), 7, 9), "NEW ORTHOGRAPHIC\n  spell\n\n");
  EXPECT_EQ(AtKey(7).At(6, 8).attr, 0x4F);
  EXPECT_EQ(DescribeOrder(t.model), "| ASSIM | ;");
}

TEST_F(OrderEditorScreen, TheSupplyListFirstShowsOnTabAndMovesItsHighlight) {
  std::vector<std::string> names;
  for (int i = 10; i < 35; ++i) names.push_back("R" + std::to_string(i));
  names.push_back("SYNCOPE");
  AddRules(names);
  Run("<Right><Down><End><Home><PgDn>s<Enter><Left><Ins><Tab>r<Enter><Esc>");
  EXPECT_EQ(SupplyLine(AtKey(0), 4), "") << "empty until the user goes over";
  const Screen& first = AtKey(1);
  EXPECT_EQ(SupplyLine(first, 4), "r10");
  EXPECT_EQ(SupplyLine(first, 23), "r29");
  EXPECT_EQ(SupplyLine(first, 24), "...");
  EXPECT_EQ(first.At(58, 4).attr, 0x4F);
  EXPECT_EQ(first.At(58, 5).attr, 0x1B) << "the initials in light cyan";
  EXPECT_EQ(Cells(first, 9, 15, 30), "│  CHOOSE RULE: ");
  EXPECT_EQ(AtKey(2).At(58, 5).attr, 0x4F) << "Down";
  EXPECT_EQ(SupplyLine(AtKey(3), 4), "r16") << "End shows the last page";
  EXPECT_EQ(SupplyLine(AtKey(3), 23), "syncope");
  EXPECT_EQ(AtKey(3).At(58, 23).attr, 0x4F);
  EXPECT_EQ(SupplyLine(AtKey(3), 24), "");
  EXPECT_EQ(SupplyLine(AtKey(4), 4), "r10") << "Home";
  EXPECT_EQ(AtKey(5).At(58, 23).attr, 0x4F) << "PgDn: 19 rules down";
  EXPECT_EQ(SupplyLine(AtKey(6), 23), "syncope") << "the letter search";
  EXPECT_EQ(AtKey(6).At(58, 23).attr, 0x4F);
  // The search has moved the highlight to syncope, but the BUFFER keeps its old name until Enter
  // is pressed.
  EXPECT_EQ(BufferName(AtKey(6)), " r10                   ");
  EXPECT_EQ(BufferName(AtKey(7)), " syncope               ") << "Enter copies into the BUFFER";
  // Back in the ORDER list Ins puts syncope first in PHONOLOGICAL; the search wraps to r10.
  EXPECT_EQ(SupplyLine(AtKey(10), 23), "syncope") << "the SUPPLY list as it was left";
  EXPECT_EQ(SupplyLine(AtKey(11), 4), "r10");
  EXPECT_EQ(AtKey(11).At(58, 4).attr, 0x4F);
  // This second Enter changes the BUFFER alone. No Ins follows it, so r10 does not reach the order
  // lists.
  EXPECT_EQ(BufferName(AtKey(12)), " r10                   ");
  EXPECT_EQ(DescribeOrder(t.model), "| SYNCOPE | ;");
}

// Each blank in the script is a key that closes the help page just opened. The highlight starts on
// PHONOLOGICAL for topic 22, Up reaches spell in the old section for 21, End the last row in the
// new section for 23, and Tab goes to SUPPLY for 20.
TEST_F(OrderEditorScreen, F1ShowsTheTopicOfTheListAndOfTheSection) {
  WriteNumberedHelpFile(t.dir);
  AddRules({"ASSIM", "SPELL"});
  BuildOrder(t.model, "SPELL | ASSIM | SPELL ;");
  Run("<F1> <Up><F1> <End><F1> <Tab><F1> <Esc>");
  std::vector<int> topics;
  // HelpTopicShown gives 0 for a screen without a help page, so the screens between the help pages
  // add nothing to the list.
  for (const Screen& s : t.keys.ScreensAtKeys())
    if (const int topic = HelpTopicShown(s)) topics.push_back(topic);
  EXPECT_EQ(topics, (std::vector<int>{22, 21, 23, 20}));
  EXPECT_EQ(OrderColumn(AtKey(2), 4, 5), "OLD ORTHOGRAPHIC\n  spell\n") << "the screen is back";
}

// The fixture sets hasMakeup, so it has to be cleared before Run. The x answers the notice: Run
// expects no keys to be left, and LastKey shows that the notice took it.
TEST_F(OrderEditorScreen, WithoutAMakeupTheEditorDoesNotStart) {
  t.catalogue.Current().hasMakeup = false;
  AddRules({"ASSIM"});
  Run("x");
  std::string shown;
  for (int row = 7; row <= 12; ++row) shown += Cells(AtKey(0), row, 5, 38) + "\n";
  EXPECT_EQ(shown,
            "╔════════════════════════════════╗\n"
            "║                                ║\n"
            "║   Makeup file must exist       ║\n"
            "║   before you can edit Order.   ║\n"
            "║                                ║\n"
            "╚════════════════════════════════╝\n");
  EXPECT_EQ(t.session.LastKey, 'x');
}

// The three scripts share one model, so the lists are emptied before each; otherwise the second
// Ins would add another ASSIM. The last script leaves from SUPPLY, after the Tab.
TEST_F(OrderEditorScreen, EnterOrEscLeaveWithTheChangesKept) {
  AddRules({"ASSIM"});
  for (const char* keys : {"<Ins><Enter>", "<Ins><Esc>", "<Ins><Tab><Esc>"}) {
    SCOPED_TRACE(keys);
    t.model.ClearOrderLists();
    Run(keys);
    EXPECT_EQ(DescribeOrder(t.model), "| ASSIM | ;");
    EXPECT_TRUE(t.dir.Read("SPANISH.ORD").empty()) << "nothing is written on leaving";
  }
}

}  // namespace
}  // namespace kirvo::testing
