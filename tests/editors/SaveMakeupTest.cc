// The save command: what is written, under which name, and what a failed save leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/MakeupEditorFixture.h"
#include "model/MakeupReader.h"
#include "model/MakeupWriter.h"
#include "model/TextSource.h"

namespace kirvo::testing {
namespace {

// Plays scripted keys into the makeup editor, where Alt+S opens the save question, and checks what
// came of it. Run feeds the keys to the world t, and AtKey gives the screen as it stood when a key
// was read, counted from 0 through the whole test, not per run. The outcome is then read from the
// files in t.dir, from the rules still in t.model and from t.session.LeaveEditRun. That flag stays
// set between runs, so a test with several runs clears it before each further one.
class SaveMakeup : public MakeupEditorTest {
 protected:
  SaveMakeup() { AddRules({"ASSIM", "FINAL_M", "LENITION"}); }

  // The rules of a makeup file read into a fresh world: names and codes of both lists.
  std::vector<std::string> RulesIn(const std::string& text) {
    // A world of its own keeps this reading away from t.model, which the caller compares with the
    // result.
    TestWorld other;
    // Token codes hold feature numbers, so codes from two worlds can be compared only if both have
    // the same alphabet.
    DefaultAlphabet(other.alphabet, "LATIN");
    FillWorkingCopies(other.alphabet);
    TextSource source(text);
    ReadMakeup(other.world, source, other.notices);
    return Described(other.model);
  }
  // One string for each rule in list order: IF codes 5 and 9 with THEN code 12 give "ASSIM: 5 9 /
  // 12". The slash makes a token that strayed from one list to the other show as a difference.
  static std::vector<std::string> Described(const LoadedModel& model) {
    std::vector<std::string> rules;
    for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) {
      std::string d = r->name.str() + ":";
      for (const TokenNode* n = r->ifLines; n != nullptr; n = n->next)
        d += " " + std::to_string(n->code);
      d += " /";
      for (const TokenNode* n = r->thenLines; n != nullptr; n = n->next)
        d += " " + std::to_string(n->code);
      rules.push_back(d);
    }
    return rules;
  }
};

TEST_F(SaveMakeup, TheQuestionAsDrawn) {
  Run("<A-S>x");
  // Key 0 is Alt+S and key 1 the x, so screen 1 has the question up. Columns 40 to 78 and rows 4
  // to 12 are the box exactly, 39 by 9 cells.
  const std::string box = ScreenArea(AtKey(1), 40, 4, 78, 12);
  EXPECT_EQ(box,
            "┌─────────────────────────────────────┐\n"
            "│                                     │\n"
            "│   To save as \"LATIN.mak\",           │\n"
            "│         ...press <Enter>.           │\n"
            "│   To save with new name,            │\n"
            "│         ... press the Spacebar.     │\n"
            "│   To quit without saving,           │\n"
            "│         ... press any other key.    │\n"
            "└─────────────────────────────────────┘\n");
}

TEST_F(SaveMakeup, EnterWritesTheModelsMakeupFileThatReadsBackToTheSameRules) {
  incorporate = true;
  Run("<Del>y<Ins>vowel_lower<Enter><A-S><Enter>");
  ASSERT_TRUE(t.dir.Exists("LATIN.MAK"));
  EXPECT_EQ(RulesIn(t.dir.Read("LATIN.MAK")), Described(t.model));
  // Three rules, less the one deleted, plus the one inserted. Without this count two empty lists
  // would satisfy the comparison above.
  EXPECT_EQ(RulesIn(t.dir.Read("LATIN.MAK")).size(), 3u);
  EXPECT_TRUE(t.session.LeaveEditRun) << "back to the Choose Model menu";
  EXPECT_TRUE(t.catalogue.Entry(2).hasMakeup) << "the catalogue was rescanned";
}

TEST_F(SaveMakeup, AnyOtherKeyWritesNothingAndStillLeaves) {
  Run("<A-S>n");
  EXPECT_FALSE(t.dir.Exists("LATIN.MAK"));
  EXPECT_TRUE(t.session.LeaveEditRun);
}

TEST_F(SaveMakeup, SpaceWritesUnderANewNameAndKeepsTheModelName) {
  Run("<A-S> romance<Enter>");
  EXPECT_TRUE(t.dir.Exists("ROMANCE.MAK"));
  EXPECT_FALSE(t.dir.Exists("LATIN.MAK"));
  EXPECT_EQ(t.catalogue.ModelName, "LATIN");
  EXPECT_TRUE(t.session.LeaveEditRun);
}

TEST_F(SaveMakeup, ANameInUseOrGivenUpWritesNothing) {
  // An order file alone puts the name in use, though no OSCAN.MAK exists.
  t.dir.Write("OSCAN.ORD", "old order");
  // The last space of the first script answers the refusal; in the second, Esc gives up the name
  // field.
  for (const char* keys : {"<A-S> oscan<Enter> ", "<A-S> <Esc>"}) {
    SCOPED_TRACE(keys);
    t.session.LeaveEditRun = false;
    Run(keys);
    EXPECT_FALSE(t.dir.Exists("OSCAN.MAK"));
    EXPECT_TRUE(t.session.LeaveEditRun);
  }
}

TEST_F(SaveMakeup, AFailedSaveShowsWhyKeepsTheOldFileAndTheRulesInMemory) {
  t.dir.Write("LATIN.MAK", "old makeup");
  // The error comes at the commit, the step at which the new text would take the place of the old
  // file.
  t.directory.Inject({FileOperation::kCommit, "Input/output error"});
  Run("<Del>y<A-S><Enter> <Esc><Esc>");
  // Del, y, Alt+S and Enter are keys 0 to 3, so screen 4 is the error box, waiting for the space.
  const std::string box = AtKey(4).Text();
  EXPECT_NE(box.find("LATIN.MAK"), std::string::npos) << box;
  EXPECT_NE(box.find("Input/output error"), std::string::npos) << box;
  EXPECT_EQ(t.dir.Read("LATIN.MAK"), "old makeup");
  EXPECT_FALSE(t.session.LeaveEditRun) << "back in the list, then Esc Esc";
  // ASSIM stays deleted: the failed save neither undoes the edit nor reads the old file back.
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"FINAL_M", "LENITION"}));
}

TEST_F(SaveMakeup, WhatElseIsUnsavedIsAskedAboutBeforeTheMenuEnds) {
  const struct {
    const char* keys;
    bool makeupWritten, orderWritten, leaves;
    const char* asked;  // the files the question names
  } cases[] = {
      {"<A-S><Enter>s", true, true, true, "the Order"},
      {"<A-S><Enter>n", true, false, true, "the Order"},
      {"<A-S><Enter>x<Esc><Esc>", true, false, false, "the Order"},
      {"<A-S>qn", false, false, true, "the Order"},
      // The new name given up: the rules are no more saved than the order.
      {"<Del>y<A-S> <Esc>n", false, false, true, "the Makeup"},
  };
  t.dir.Write("LATIN.ALF", "");  // the catalogue rescanned after a save still has it
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Remove must give false for a missing file too, as in the first case, where neither has been
    // written yet.
    ASSERT_FALSE(t.directory.Remove("LATIN.MAK"));
    ASSERT_FALSE(t.directory.Remove("LATIN.ORD"));
    t.session.LeaveEditRun = false;
    t.model.MarkAsLoaded();
    // Comes after MarkAsLoaded, which would otherwise clear this change as well; the order is now
    // the one thing unsaved.
    t.model.InsertOrder(t.model.PhonologicalList, nullptr, t.model.RuleList);
    // Screens pile up over the cases, so the search below starts at the first one of this case.
    const std::size_t before = t.keys.ScreensAtKeys().size();
    Run(c.keys);
    EXPECT_EQ(t.dir.Exists("LATIN.MAK"), c.makeupWritten);
    EXPECT_EQ(t.dir.Exists("LATIN.ORD"), c.orderWritten);
    EXPECT_EQ(t.session.LeaveEditRun, c.leaves);
    bool asked = false;
    for (std::size_t i = before; i < t.keys.ScreensAtKeys().size(); ++i) {
      const std::string screen = AtKey(i).Text();
      if (screen.find("CAUTION:  These changes are not saved") == std::string::npos) continue;
      asked = true;
      EXPECT_NE(screen.find(c.asked), std::string::npos) << screen;
      // In these cases the rules were saved or never changed, so the question must name the order
      // alone.
      if (std::string(c.asked) == "the Order") {
        EXPECT_EQ(screen.find("the Makeup"), std::string::npos);
      }
    }
    // Without this, a question that never came would pass, since the loop skips screens that lack
    // it.
    EXPECT_TRUE(asked);
  }
}

TEST_F(SaveMakeup, OnlyTheRulesUnsavedAskNothingMore) {
  // From here the deletion is the only unsaved change, and saving the rules settles it.
  t.model.MarkAsLoaded();
  Run("<Del>y<A-S><Enter>");
  EXPECT_TRUE(t.session.LeaveEditRun);
  EXPECT_FALSE(t.model.MakeupChanges.Any());
  EXPECT_EQ(AtKey(2).Text().find("CAUTION:"), std::string::npos);
}

TEST_F(SaveMakeup, AMakeupNotReadWholeSaysSoAndIsSavedWithItsRestOrNotSavedOver) {
  t.dir.Write("LATIN.ALF", "");  // the catalogue rescanned after a save still has it
  t.dir.Write("LATIN.MAK", "the file as it was");
  t.model.unreadMakeup = {true, 3, "LENITION", true,
                          "\r\nMORE  A: +cons(*) 1: -cons(*) END MORE\r\n"};
  Run("<A-S> <Enter>");
  const std::string box = AtKey(1).Text();
  for (const char* said : {"Only 3 rules of LATIN.MAK were read: the reading stopped",
                           "after rule \"LENITION\", and the file holds more.",
                           "The rules that were not read are saved after those in"})
    EXPECT_NE(box.find(said), std::string::npos) << said << "\n" << box;
  EXPECT_NE(AtKey(2).Text().find("To save as \"LATIN.mak\""), std::string::npos);
  // The unread text follows the last rule written, byte for byte, including its leading blank
  // line.
  EXPECT_TRUE(t.dir.Read("LATIN.MAK")
                  .ends_with("END LENITION\r\n\r\nMORE  A: +cons(*) 1: -cons(*) END MORE\r\n"));

  // Read only in part inside a rule: the file is not saved over, another one may be.
  t.dir.Write("LATIN.MAK", "the file as it was");
  t.model.unreadMakeup.kept = false;
  t.session.LeaveEditRun = false;
  Run("<A-S> <Enter> <A-S> <Space>oscan<Enter>");
  // The first run took screens 0 to 2. Here 3 is read by Alt+S, 4 is the notice, 5 the question
  // and 6 the refusal after Enter.
  EXPECT_NE(AtKey(4).Text().find("LATIN.MAK is not saved over: that would lose them."),
            std::string::npos);
  EXPECT_NE(AtKey(6).Text().find(std::string(kUnreadRulesWouldGo)), std::string::npos)
      << AtKey(6).Text();
  EXPECT_EQ(t.dir.Read("LATIN.MAK"), "the file as it was");
  // The second Alt+S passes the notice again and takes a new name, which is allowed because
  // LATIN.MAK still holds the unread rules.
  EXPECT_TRUE(t.dir.Exists("OSCAN.MAK"));
  EXPECT_TRUE(t.session.LeaveEditRun);
}

}  // namespace
}  // namespace kirvo::testing
