// The rule list as the user sees it: whole screens for short, full and long makeups, on
// both displays.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "editors/MakeupEditorFixture.h"
#include "platform/LetterCase.h"
#include "support/NumberedHelp.h"

namespace kirvo::testing {
namespace {

// The screen without the list column: the title, the key picture and the hints.
const std::vector<std::string> kFixedRows = {
    "",
    "     ╔═════════════════════╗",
    "     ║  MODEL \"LATIN\":     ║",
    "  ╔══╝                     ╚══╗",
    "  ║  Select a rule to edit.   ║",
    "  ╚═══════════════════════════╝",
    "",
    "",
    "",
    "",
    "             ┌───┐   ┌───┐   ┌───────┐",
    "             │ ↑ │ / │ ↓ │ + │ Enter │  ->",
    "             └───┘   └───┘   └───────┘",
    "",
    "",
    "",
    "",
    "",
    "",
    "        <Insert> = Insert a rule",
    "        <Delete> = Delete a rule",
    "       <Alt> <S> = Save current Makeup to disk",
    "           <Esc> = Return to Edit/Run menu",
    "            <F1> = Help",
    "",
};

// Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. "↑" is three
// bytes but adds one, so lengths here match screen columns even on rows with box-drawing signs.
std::size_t CodePoints(const std::string& utf8) {
  std::size_t n = 0;
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The fixed rows with the list column written from column 50 of row `top` on.
std::string ScreenWithList(const std::vector<std::string>& list, int top) {
  // Rows count from 1 as on the screen, so `kFixedRows` is read at row - 1 without a bounds check:
  // it must have at least `Screen::kRows` entries.
  std::ostringstream s;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string text = kFixedRows[row - 1];
    // Index into the list for this row, negative above `top`. With top 11, row 13 takes list[2];
    // rows past the end of the list keep their fixed text.
    const int at = row - top;
    if (at >= 0 && at < static_cast<int>(list.size())) {
      // Pads to 49 characters so that the entry starts in column 50. The subtraction is unsigned,
      // so a fixed row beside the list must not be longer than 49 characters, or the count wraps
      // to a huge number.
      text.append(49 - CodePoints(text), ' ');
      text += list[at];
    }
    s << text << "\n";
  }
  return s.str();
}

// Works on its own copy, so the caller keeps the names as they were given to the model while the
// expected screen shows them in lower case.
std::vector<std::string> Lower(std::vector<std::string> names) {
  for (std::string& n : names)
    for (char& c : n) c = LowerCaseChar(c);
  return names;
}

class RuleListScreen : public MakeupEditorTest {};

// Ten line ends lead to row 11. The list rows 11 to 14 are marked from column 50: H under all five
// letters of "assim", C under the initials of the other three. Nine more line ends lead to row 24,
// where the G marks lie under "<F1>" and "Help".
constexpr std::string_view kFourRulesAttributes =
    "\n\n\n\n\n\n\n\n\n\n"
    ".................................................HHHHH\n"
    ".................................................C\n"
    ".................................................C\n"
    ".................................................C\n"
    "\n\n\n\n\n\n\n\n\n"
    "............GGGG...GGGG\n";

// The rules are added out of order and expected in name order. Four names in a column of 24 rows
// leave ten free above and ten below, hence the first on row 11.
TEST_F(RuleListScreen, FourRulesStandCentredWithTheFirstHighlighted) {
  AddRules({"FINAL_M", "ASSIM", "LENITION", "VOWEL_LOWER"});
  // The first Esc raises the leave dialog and the second confirms it. `AtKey(0)` is the screen as
  // the first of them was read, so it shows the list before any key took effect.
  Run("<Esc><Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(0),
                            ScreenWithList({"assim", "final_m", "lenition", "vowel_lower"}, 11),
                            kFourRulesAttributes));
}

TEST_F(RuleListScreen, OnAMonochromeDisplayTheInitialsAreBlackOnGreyAndTheHintsPlain) {
  // Must be set before `Run`, because the editor draws its first screen there. The picture of
  // marks stays the same as in colour; only the legend that turns marks into attributes changes.
  t.session.ColourDisplay = false;
  AddRules({"FINAL_M", "ASSIM", "LENITION", "VOWEL_LOWER"});
  Run("<Esc><Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(0),
                            ScreenWithList({"assim", "final_m", "lenition", "vowel_lower"}, 11),
                            kFourRulesAttributes, MonochromeLegend()));
}

// One name leaves 23 free rows, an odd number: eleven go above it and twelve below, so it stands
// on row 12. Eleven line ends lead there, and after that row eleven more lead to the F1 hint on
// row 24.
TEST_F(RuleListScreen, OneRuleStandsOnTheMiddleRow) {
  AddRules({"NO_SHIFT"});
  Run("<Esc><Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(0), ScreenWithList({"no_shift"}, 12),
                            std::string(11, '\n') + std::string(49, '.') + "HHHHHHHH\n" +
                                std::string(11, '\n') + "............GGGG...GGGG\n"));
}

// One name fewer than a page of 24. The list starts on row 1 and ends on row 23, and as nothing is
// left over, no "..." is expected.
TEST_F(RuleListScreen, TwentyThreeRulesFillTheColumnFromTheTopWithoutDots) {
  AddRules(NumberedRules(23));
  Run("<Esc><Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(0), ScreenWithList(Lower(NumberedRules(23)), 1)));
  EXPECT_EQ(HighlightedListRow(AtKey(0)), 1);
}

TEST_F(RuleListScreen, ThirtyRulesShowAPageOf24WithDotsUntilTheLastPage) {
  AddRules(NumberedRules(30));
  Run("<PgDn><PgDn><Esc><Esc>");
  std::vector<std::string> first = Lower(NumberedRules(24));
  // The dots are an extra line after the 24 names, so they land on row 25, the last fixed row,
  // which is otherwise blank.
  first.push_back("...");
  EXPECT_TRUE(ScreenMatches(AtKey(0), ScreenWithList(first, 1)));
  EXPECT_EQ(HighlightedListRow(AtKey(0)), 1);
  // The first PgDn goes to the foot of the page, the second scrolls by 23.
  EXPECT_EQ(HighlightedListRow(AtKey(1)), 24);
  // The first name is still on row 1, which shows that the first PgDn moved only the highlight.
  EXPECT_EQ(ListRow(AtKey(1), 1), "r0001");
  const std::vector<std::string> names = Lower(NumberedRules(30));
  // A full step of 23 would run past the end, so the page stops where the last name is on its
  // foot: 30 - 24 = 6 names are skipped, r0007 is on row 1 and r0030 on row 24, with no dots under
  // it.
  EXPECT_TRUE(ScreenMatches(
      AtKey(2), ScreenWithList(std::vector<std::string>(names.begin() + 6, names.end()), 1)));
  EXPECT_EQ(HighlightedListRow(AtKey(2)), 24);
}

TEST_F(RuleListScreen, AnEmptyMakeupShowsTheNoNameLine) {
  // The screen is taken at the second key, after Enter has been handled, so it also shows that
  // Enter left the list as it was.
  Run("<Enter><Esc><Esc>");
  // Only the 12 characters of "no-name rule" are highlighted, not its three dots. The line stands
  // on row 13, after twelve line ends.
  EXPECT_TRUE(ScreenMatches(AtKey(1), ScreenWithList({"no-name rule..."}, 13),
                            std::string(12, '\n') + std::string(49, '.') + "HHHHHHHHHHHH\n" +
                                std::string(10, '\n') + "............GGGG...GGGG\n"));
  EXPECT_TRUE(edits.empty()) << "Enter on no rule opens nothing";
}

TEST_F(RuleListScreen, TheLeaveDialogStandsOverTheListAndAnotherKeyBringsTheListBack) {
  AddRules({"ASSIM"});
  // The x is read over the dialog, so the dialog is `AtKey(1)` and the restored list `AtKey(2)`.
  // The last two Esc then leave for good.
  Run("<Esc>x<Esc><Esc>");
  const Screen& dialog = AtKey(1);
  const std::string shown = ScreenArea(dialog, 5, 3, 65, 14);
  EXPECT_EQ(shown,
            "┌───────────────────────────────────────────────────────────┐\n"
            "│                                                           │\n"
            "│  >>> Press...                                             │\n"
            "│                                                           │\n"
            "│      ►  <Esc> again                                       │\n"
            "│           to return to EDIT/RUN menu, with altered        │\n"
            "│           model in memory, but not saved to disk.         │\n"
            "│                                                           │\n"
            "│      ►  any other key                                     │\n"
            "│           to RETURN to editing.                           │\n"
            "│                                                           │\n"
            "└───────────────────────────────────────────────────────────┘\n");
  // The box starts at column 5, row 3, which puts the first ">" at column 8, row 5.
  EXPECT_EQ(dialog.At(8, 5).attr, 0x9F) << ">>> blinks";
  EXPECT_TRUE(ScreenMatches(AtKey(2), ScreenWithList({"assim"}, 12)));
  EXPECT_FALSE(t.session.LeaveEditRun) << "Esc Esc goes back to the Edit/Run menu only";
}

TEST_F(RuleListScreen, F1ShowsTopic18AndGivesTheListBack) {
  WriteNumberedHelpFile(t.dir);
  AddRules({"ASSIM", "LENITION"});
  // The keys are Down, F1, a space that closes the help, then the two Esc: help is seen at key 2
  // and the list again at key 3. The highlight on row 13 shows that the move made before the help
  // survived it.
  Run("<Down><F1> <Esc><Esc>");
  EXPECT_EQ(HelpTopicShown(AtKey(2)), 18);
  EXPECT_EQ(t.session.HelpPage, 18);
  EXPECT_TRUE(ScreenMatches(AtKey(3), ScreenWithList({"assim", "lenition"}, 12)));
  EXPECT_EQ(HighlightedListRow(AtKey(3)), 13);
}

TEST_F(RuleListScreen, WithoutAnAlphabetFileTheListIsNeverShown) {
  t.catalogue.Current().hasAlphabet = false;
  AddRules({"ASSIM"});
  Run(" ");
  // The box had "Alphabet" on row 9, its third line, so its absence there shows that the space
  // removed the box.
  EXPECT_EQ(t.Row(9).find("Alphabet"), std::string::npos) << "the screen under it comes back";
  const Screen& box = AtKey(0);
  const std::string shown = ScreenArea(box, 5, 7, 38, 12);
  EXPECT_EQ(shown,
            "╔════════════════════════════════╗\n"
            "║                                ║\n"
            "║   Alphabet file must exist     ║\n"
            "║   before you can edit Makeup.  ║\n"
            "║                                ║\n"
            "╚════════════════════════════════╝\n");
}

}  // namespace
}  // namespace kirvo::testing
