// The save command: what is written, under which name, and what a failed save leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/MakeupEditorFixture.h"
#include "model/MakeupReader.h"
#include "model/TextSource.h"

namespace kirvo::testing {
namespace {

// Every test starts with these three rules, and ASSIM, first in name order, is the one highlighted
// when the editor opens.
class SaveMakeup : public MakeupEditorTest {
 protected:
  SaveMakeup() { AddRules({"ASSIM", "FINAL_M", "LENITION"}); }

  // The rules of a makeup file read into a fresh world: names and codes of both lists.
  std::vector<std::string> RulesIn(const std::string& text) {
    // A separate world keeps the rules of `t` out of the result. It needs the same alphabet,
    // filled in before the makeup is read, or the codes could not be compared with those of
    // `t.model`.
    TestWorld other;
    DefaultAlphabet(other.alphabet, "LATIN");
    FillWorkingCopies(other.alphabet);
    TextSource source(text);
    ReadMakeup(other.world, source, other.notices);
    return Described(other.model);
  }
  // Gives one string for each rule in list order: the name and a colon, the IF codes, a slash,
  // then the THEN codes. The slash makes a code that slipped from one list to the other show up as
  // a difference.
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
  // Deletes ASSIM, inserts VOWEL_LOWER, then saves under the model's own name.
  Run("<Del>y<Ins>vowel_lower<Enter><A-S><Enter>");
  ASSERT_TRUE(t.dir.Exists("LATIN.MAK"));
  EXPECT_EQ(RulesIn(t.dir.Read("LATIN.MAK")), Described(t.model));
  // Three rules less one plus one. The count also rules out a match between two empty lists.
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

// The existing file is an .ORD, not a makeup, yet it is enough to make the name count as taken.
// The space after the first name closes the refusal.
TEST_F(SaveMakeup, ANameInUseOrGivenUpWritesNothing) {
  t.dir.Write("OSCAN.ORD", "old order");
  for (const char* keys : {"<A-S> oscan<Enter> ", "<A-S> <Esc>"}) {
    SCOPED_TRACE(keys);
    // The previous pass left this true, so without the reset the check below would prove nothing
    // for the second script.
    t.session.LeaveEditRun = false;
    Run(keys);
    EXPECT_FALSE(t.dir.Exists("OSCAN.MAK"));
    EXPECT_TRUE(t.session.LeaveEditRun);
  }
}

TEST_F(SaveMakeup, AFailedSaveShowsWhyKeepsTheOldFileAndTheRulesInMemory) {
  t.dir.Write("LATIN.MAK", "old makeup");
  // The failure comes at the commit, so the old file's contents must still be there afterwards.
  t.directory.Inject({FileOperation::kCommit, "Input/output error"});
  Run("<Del>y<A-S><Enter> <Esc><Esc>");
  // Del, y, Alt+S and Enter are keys 0 to 3, so the error box is on the screen at key 4, the space
  // that closes it.
  const std::string box = AtKey(4).Text();
  EXPECT_NE(box.find("LATIN.MAK"), std::string::npos) << box;
  EXPECT_NE(box.find("Input/output error"), std::string::npos) << box;
  EXPECT_EQ(t.dir.Read("LATIN.MAK"), "old makeup");
  EXPECT_FALSE(t.session.LeaveEditRun) << "back in the list, then Esc Esc";
  // The deletion of ASSIM stands in memory although it never reached the disk.
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"FINAL_M", "LENITION"}));
}

}  // namespace
}  // namespace kirvo::testing
