// The rule-line editor as the user drives it: scripted keys on a rule of the model.
#include <gtest/gtest.h>

#include <string>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/RuleLineEditor.h"
#include "editors/makeup/RuleLineHelp.h"
#include "editors/makeup/RuleNameGlide.h"
#include "model/TokenWalker.h"
#include "platform/Cp437.h"
#include "support/NumberedHelp.h"
#include "ui/UnsavedWork.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::StateOf;
using testing::Tables;

// Columns 20 to 63 of the rows, where both questions stand, trailing blanks removed.
std::string BoxRows(const Screen& s, int from, int to) {
  std::string rows;
  for (int row = from; row <= to; ++row) {
    std::string bytes;
    // Screen cells hold code page 437 bytes. Blanks are trimmed before the conversion, after which
    // a frame character is three bytes long and no longer one a column. The 44 columns are exactly
    // the width of the boxes.
    for (int c = 20; c <= 63; ++c) bytes += static_cast<char>(s.At(c, row).ch);
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    rows += Cp437ToUtf8(bytes) + "\n";
  }
  return rows;
}

class RuleLineEditorTest : public testing::RuleLineTest {
 protected:
  TokenNode* List(const Cells& codes) {
    TokenNode* l = nullptr;
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) PushToken(t.model, l, *it);
    return l;
  }
  // A rule of the list: IF A: B and C, C: +cons(*), B: COUNT +syllabic (+voice) (1) > 1 (last
  // line first), THEN 1: INSERT e (*+1), 2: -voice(*).
  const RuleRecord* ListedRule(std::string_view name = "R_ONE") {
    const RuleRecord* rule =
        t.model.CreateRule(name, List({3,   111, 121, 31, 74, 60,  2, 113, 121, 32, 75,
                                       121, 44,  73,  61, 93, 101, 1, 114, 142, 81, 143}),
                           List({201, 115, 101, 74, 61, 202, 111, 122, 44, 74, 60}));
    EXPECT_TRUE(t.model.LinkRule(rule));
    return rule;
  }
  RuleEditEnd Edit(const RuleRecord* rule, bool existing, std::string_view keys) {
    t.keys.Script(keys);
    const RuleEditEnd end = EditRuleLines(t.world, RuleEdit{rule, existing, 12}, editor);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    return end;
  }
  MakeupEditorState editor;
};

// The first <Esc> brings the question and the second confirms it. The screen compared is the one
// at the first key, after the glide and before the question covers anything.
TEST_F(RuleLineEditorTest, OpensOnTheRuleNameAfterTheGlide) {
  const RuleRecord* rule = ListedRule();
  EXPECT_EQ(Edit(rule, true, "<Esc><Esc>"), RuleEditEnd::kForgotten);
  EXPECT_EQ(t.keys.SleptMs(), 10 * 100 + 500);
  EXPECT_TRUE(testing::ScreenMatches(t.keys.ScreensAtKeys().front(),
                                     "\n"
                                     "  R_ONE\n"
                                     "  A:  B and C\n"
                                     "  B:  COUNT +syllabic (+voice) (1) > 1\n"
                                     "  C:  +cons(*)\n"
                                     "  1:  INSERT e (*+1)\n"
                                     "  2:  -voice(*)\n"
                                     "  END R_ONE\n"
                                     "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
                                     "      <Enter> = Incorporate          <Esc> = Quit"
                                     "          <F1> = Help\n",
                                     "\n..HHHHH\n"));
}

// The cases fit a straight line of nine steps from column 50 to column 2 and from the list row to
// row 2, rounded. Writing 5 from row 12 is four steps on: 50 - 4 * 48/9 = 28.67 gives column 29,
// and 12 - 4 * 10/9 = 7.56 gives row 8. From row 1 the name moves down instead.
TEST(RuleNameGlide, SlidesFromTheListToTheCorner) {
  struct Case {
    int writing, highlightRow, column, row;
  };
  const Case cases[] = {{1, 12, 50, 12}, {2, 12, 45, 11}, {5, 12, 29, 8}, {9, 12, 7, 3},
                        {10, 12, 2, 2},  {5, 2, 29, 2},   {9, 1, 7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.writing) + " from row " + std::to_string(c.highlightRow));
    const GlidePosition at = GlidePositionAfter(c.writing, c.highlightRow);
    EXPECT_EQ(at.column, c.column);
    EXPECT_EQ(at.row, c.row);
  }
}

// The name is not wiped from the places it has passed, so after the call all three still show it
// in the highlight colours.
TEST_F(RuleLineEditorTest, TheGlideLeavesEveryWritingHighlighted) {
  GlideRuleName(t.world, "NAME", 12);
  // The first two writings share the list's place; the last stands at column 7.
  for (auto [column, row] : {std::pair{50, 12}, {45, 11}, {7, 3}}) {
    EXPECT_EQ(t.Row(row).substr(static_cast<std::size_t>(column - 1), 4), "NAME");
    EXPECT_EQ(t.console.screen().At(column, row).attr, 0x4F);
  }
}

TEST_F(RuleLineEditorTest, IncorporatingGivesBackTheSameLinesAsNewLists) {
  const RuleRecord* rule = ListedRule();
  const auto ifCodes = ListCodes(rule->ifLines), thenCodes = ListCodes(rule->thenLines);
  const uint64_t revision = t.model.revision;
  EXPECT_EQ(Edit(rule, true, "<Down*3><C-Right><PgDn><Enter>y"), RuleEditEnd::kIncorporated);
  EXPECT_EQ(ListCodes(rule->ifLines), ifCodes);
  EXPECT_EQ(ListCodes(rule->thenLines), thenCodes);
  EXPECT_GT(t.model.revision, revision);
  EXPECT_FALSE(editor.nameChanged);
  EXPECT_EQ(t.model.RuleCount, 1u);
}

TEST_F(RuleLineEditorTest, TheIncorporateQuestion) {
  const RuleRecord* rule = ListedRule();
  // The n returns to editing, so a second <Enter> has to ask again; the capital Y is accepted like
  // the small one. Screen 0 belongs to the first <Enter>, which makes screen 1 the question
  // waiting for the n.
  EXPECT_EQ(Edit(rule, true, "<Enter>n<Enter>Y"), RuleEditEnd::kIncorporated);
  EXPECT_EQ(BoxRows(t.keys.ScreensAtKeys()[1], 8, 19),
            "\n"
            "┌──────────────────────────────────────────┐\n"
            "│ Incorporate rule, as edited,             │\n"
            "│   into model in memory?                  │\n"
            "│                                          │\n"
            "│             <Y> = Yes                    │\n"
            "│   any other key = No, return to editing  │\n"
            "│                                          │\n"
            "│   (In editing, to quit without saving,   │\n"
            "│      press <Esc>.)                       │\n"
            "└──────────────────────────────────────────┘\n"
            "\n");
}

TEST_F(RuleLineEditorTest, ForgettingLeavesTheListsAsTheyWere) {
  const RuleRecord* rule = ListedRule();
  const TokenNode* ifLines = rule->ifLines;
  const TokenNode* thenLines = rule->thenLines;
  const auto ifCodes = ListCodes(ifLines), thenCodes = ListCodes(thenLines);
  const uint64_t revision = t.model.revision;
  // Keys that will change the lines once the line builders are in: here they do nothing.
  EXPECT_EQ(Edit(rule, true, "<Down*2><Right><Ins><Del>x5+<Tab><Space><S-Tab><Esc>a<Esc><Esc>"),
            RuleEditEnd::kForgotten);
  // Eleven editing keys and the first <Esc> take screens 0 to 11, so screen 12 is the question
  // that the a answers with No.
  EXPECT_EQ(BoxRows(t.keys.ScreensAtKeys()[12], 9, 18),
            "┌──────────────────────────────────────────┐\n"
            "│ Forget editing and leave rule as it was? │\n"
            "│                                          │\n"
            "│           <Esc> = Yes                    │\n"
            "│   any other key = No, return to editing  │\n"
            "│                                          │\n"
            "│   (In editing, to incorporate altered    │\n"
            "│     rule in memory, press <Enter>.)      │\n"
            "└──────────────────────────────────────────┘\n"
            "\n");
  // The pointers are compared as well as the codes: the rule must keep its very nodes, not equal
  // copies.
  EXPECT_EQ(rule->ifLines, ifLines);
  EXPECT_EQ(rule->thenLines, thenLines);
  EXPECT_EQ(ListCodes(rule->ifLines), ifCodes);
  EXPECT_EQ(ListCodes(rule->thenLines), thenCodes);
  EXPECT_EQ(t.model.revision, revision);
}

TEST_F(RuleLineEditorTest, AnInterruptAsksAboutTheOpenRuleAndSavesItAsItStands) {
  const AskBeforeEnding guard(t.world);
  t.catalogue.ModelName = "LATIN";
  const RuleRecord* listed = ListedRule();
  t.model.MarkAsLoaded();
  // A rule of the list as it was loaded is nothing to lose.
  t.keys.Script("<C-c>");
  EXPECT_THROW(EditRuleLines(t.world, RuleEdit{listed, true, 12}, editor), ProgramEnded);
  EXPECT_EQ(t.model.RuleInEditor, nullptr);

  // Edited, it is; going back goes on editing.
  t.keys.Script("<Down*5><Ins><C-c>x<C-c>s");
  const std::size_t before = t.keys.ScreensAtKeys().size();
  EXPECT_THROW(EditRuleLines(t.world, RuleEdit{listed, true, 12}, editor), ProgramEnded);
  int questions = 0;
  for (std::size_t i = before; i < t.keys.ScreensAtKeys().size(); ++i) {
    const std::string screen = t.keys.ScreensAtKeys()[i].Text();
    if (screen.find("CAUTION:") == std::string::npos) continue;
    ++questions;
    EXPECT_NE(screen.find("and the rule being edited, R_ONE"), std::string::npos) << screen;
  }
  EXPECT_EQ(questions, 2);
  const std::string saved = t.dir.Read("LATIN.MAK");
  EXPECT_NE(saved.find("3:  "), std::string::npos) << saved;

  // A new rule is unsaved work from the start, and joins the rules as it is saved.
  const RuleRecord* fresh = t.model.NewRule("FRESH");
  t.keys.Script("<C-c>s");
  EXPECT_THROW(EditRuleLines(t.world, RuleEdit{fresh, false, 12}, editor), ProgramEnded);
  EXPECT_EQ(t.model.FindRule("FRESH"), fresh);
  EXPECT_NE(t.dir.Read("LATIN.MAK").find("END FRESH"), std::string::npos);
}

TEST_F(RuleLineEditorTest, ANewRuleIsLinkedOnlyWhenIncorporated) {
  for (bool incorporate : {false, true}) {
    SCOPED_TRACE(incorporate ? "incorporated" : "forgotten");
    const RuleRecord* rule = t.model.NewRule(incorporate ? "KEPT" : "DROPPED");
    // Its name cannot be changed here: Space and Tab on the name line do nothing.
    Edit(rule, false, incorporate ? "<Space><Tab><Enter>y" : "<Space><BS><Esc><Esc>");
    EXPECT_EQ(t.model.FindRule(rule->name.view()) != nullptr, incorporate);
    EXPECT_FALSE(editor.nameChanged);
  }
  EXPECT_EQ(t.model.RuleCount, 1u);
  EXPECT_EQ(t.model.RuleList->number, 1u);
}

TEST_F(RuleLineEditorTest, ARuleOfTheListIsRenamedFromItsNameLine) {
  const RuleRecord* rule = ListedRule("M_RULE");
  ListedRule("A_RULE");
  // The new name stays although the edit is forgotten.
  EXPECT_EQ(Edit(rule, true, "<Space>B_RULE<Enter><Esc><Esc>"), RuleEditEnd::kForgotten);
  EXPECT_EQ(rule->name.view(), "B_RULE");
  EXPECT_TRUE(editor.nameChanged);
  EXPECT_EQ(t.keys.ScreensAtKeys().back().RowText(2).substr(2, 6), "B_RULE");
  // Tab does it too; a name the dialog refuses changes nothing.
  editor.nameChanged = false;
  Edit(rule, true, "<Tab>A_RULE<Enter><Space><Esc><Esc>");  // a key for the refusal box
  EXPECT_EQ(rule->name.view(), "B_RULE");
  EXPECT_FALSE(editor.nameChanged);
}

TEST_F(RuleLineEditorTest, F1ShowsTheTopicOfTheCellUnderTheHighlight) {
  testing::WriteNumberedHelpFile(t.dir);
  const RuleRecord* rule = ListedRule();
  t.session.HelpPage = 7;
  // B's search sign, a cell of no topic of its own, first: the topic set before comes up.
  // Then the name, the label of A, B's word COUNT, and B's search sign again.
  Edit(rule, true,
       "<Down*2><Right*4><F1> <PgUp><F1> <Down><F1> <Down><Right><F1> <Right*3><F1> "
       "<Esc><Esc>");
  std::vector<int> topics;
  for (const Screen& s : t.keys.ScreensAtKeys())
    if (const int topic = testing::HelpTopicShown(s)) topics.push_back(topic);
  EXPECT_EQ(topics, (std::vector<int>{7, 25, 34, 30, 30}));
}

TEST_F(RuleLineEditorTest, WithoutTheHelpFileF1SaysSo) {
  const RuleRecord* rule = ListedRule();
  // The key that takes the box away does nothing else: Esc does not ask to forget.
  Edit(rule, true, "<Down><F1><Esc><Esc><Esc>");
  const std::string box = t.keys.ScreensAtKeys().at(2).Text();
  EXPECT_NE(box.find("Help is not available: the help file"), std::string::npos) << box;
  EXPECT_NE(box.find("KIRVO.HLP cannot be found in this directory."), std::string::npos);
  EXPECT_EQ(t.keys.ScreensAtKeys().at(3).Text().find("Help is not available"), std::string::npos);
}

TEST(RuleLineHelp, TopicsByCell) {
  const LineTables tables = Tables({
      {1, 114, 142, 82, 143},
      {2, 112, 44, 74, 60, 72, 28, 73, 61},
      {3, 113, 122, 29, 75, 244, 74, 60, 91, 109},
      {201, 115, 101, 74, 61},
      {202, 116, 74, 60},
      {203, 117, 74, 60, 74, 61},
      {204, 111, 121, 31, 74, 60},
  });
  struct Case {
    int line, cell, topic;  // 0: none of its own
  };
  const Case cases[] = {
      {1, 1, 25}, {2, 1, 34}, {3, 1, 32}, {4, 1, 33}, {5, 1, 35},  {6, 1, 36}, {7, 1, 37},
      {8, 1, 26}, {2, 3, 31}, {2, 4, 29}, {3, 3, 27}, {3, 5, 28},  {3, 6, 29}, {3, 7, 27},
      {4, 3, 29}, {4, 5, 0},  {4, 6, 27}, {4, 9, 29}, {4, 10, 38}, {4, 2, 30}, {5, 2, 30},
      {5, 3, 35}, {6, 2, 30}, {7, 2, 30}, {8, 3, 29}, {8, 4, 27},  {8, 6, 28}, {8, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + " cell " + std::to_string(c.cell));
    EXPECT_EQ(HelpTopicForCell(StateOf(tables, c.line, c.cell)).value_or(0), c.topic);
  }
}

TEST_F(RuleLineEditorTest, ACodeWhereASearchSignBelongsIsReported) {
  const RuleRecord* rule = t.model.CreateRule(
      "ODD", List({1, 113, 121, 32, 75, 99, 44, 73, 61, 93, 101}), List({201, 116, 74, 60}));
  // The tables then hold a line the display reports in turn; every report waits for a key.
  t.keys.Script(" <Esc*8>");
  EXPECT_EQ(EditRuleLines(t.world, RuleEdit{rule, true, 12}, editor), RuleEditEnd::kForgotten);
  EXPECT_NE(t.keys.ScreensAtKeys().front().Text().find(" F10: EXPECTED 121/122 FOR SIGN, GOT 99"),
            std::string::npos);
}

TEST_F(RuleLineEditorTest, ARuleTheTablesCannotHoldIsNotEdited) {
  const RuleRecord* rule =
      t.model.CreateRule("FAR", List({1, 111, 121, 31, 74, 60}), List({230, 116, 74, 60}));
  const TokenNode* thenLines = rule->thenLines;
  EXPECT_EQ(Edit(rule, true, " "), RuleEditEnd::kForgotten);
  EXPECT_NE(t.keys.ScreensAtKeys().front().Text().find(
                "One of its THEN-lines is numbered 0 or above 25."),
            std::string::npos);
  EXPECT_EQ(rule->thenLines, thenLines);
}

}  // namespace
}  // namespace kirvo
