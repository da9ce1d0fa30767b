// The makeup writer's one layout, and what it does with lists that end early or hold codes
// their place does not allow.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/MakeupWriter.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

// Fixture for writing rules built straight from their codes, so a test can hold lists in an order
// or a state that reading a text might not give.
class MakeupWriter : public ModelTest {
 protected:
  // Both lists are copied into the model's arena with the codes in the order given. Linking alone
  // gives no numbers, so NumberRules has to follow the insert. A refused insert is not reported
  // here, so the name must still be free when this is called.
  const RuleRecord* AddRule(std::string_view name, const std::vector<uint8_t>& ifCodes,
                            const std::vector<uint8_t>& thenCodes) {
    const RuleRecord* r = t.model.CreateRule(name, List(ifCodes), List(thenCodes));
    t.model.InsertRuleSorted(r);
    t.model.NumberRules();
    return r;
  }
};

// Serves both as input and as the exact expected output, so the blanks before each line end are
// part of the layout and must stay.
const std::string kDevoice =
    "DEVOICE  \r\nA:  B and C\r\nB:  -syllabic(*) +voice(*) \r\nC:  -voice(*+1) \r\n"
    "1:  -voice(*) \r\nEND DEVOICE\r\n";

TEST_F(MakeupWriter, WritesTheFixedLayoutWithAnEmptyLineBetweenRules) {
  // E_2 sorts after DEVOICE but stands first in the text read below, so the expected output also
  // shows that rules go out in name order and not in reading order.
  const std::string second =
      "E_2  \r\nA:  COUNT -segment(*-1)(+syllabic) < 3\r\n1:  INSERT  e  (3) \r\n2:  SWAP (-1) (*) "
      "\r\n3:  all(*)  \\= all(*+2) \r\nEND E_2\r\n";
  ReadMakeupText(second + "\r\n" + kDevoice);
  ASSERT_FALSE(t.model.MakeupLoadAborted);
  EXPECT_EQ(MakeupText(t.world, t.notices), kDevoice + "\r\n" + second);
}

TEST_F(MakeupWriter, IfLinesGoOutFromAWhateverOrderTheyAreHeldIn) {
  // Held here first line first, the opposite of what the reader builds.
  AddRule("R", {1, 114, 142, 81, 143, 2, 111, 121, 31, 74, 60, 3, 111, 122, 31, 74, 60},
          {201, 116, 74, 60});
  // The line code picks the label and so the place: 1 goes out as A, 2 as B, 3 as C. The codes 1,
  // 114, 142, 81, 143 become "A:  B and C", and 2, 111, 121, 31, 74, 60 become "B:  +cons(*)".
  EXPECT_EQ(MakeupText(t.world, t.notices),
            "R  \r\nA:  B and C\r\nB:  +cons(*) \r\nC:  -cons(*) \r\n1:  DELETE (*) \r\nEND R\r\n");
}

TEST_F(MakeupWriter, FaultyListsAreReportedAndWrittenAsFarAsTheyGo) {
  struct Case {
    const char* what;
    std::vector<uint8_t> ifCodes, thenCodes;
    std::vector<std::string> screen;  // rows from the top
    // Key presses scripted for the messages that wait for one; the case fails if any of them is
    // left over.
    int keys;
    std::string written;    // the rule's lines between its name and END
    bool readsBackTheSame;  // a list the reader's warnings make
  };
  // Well-formed lists. Each case pairs one of them with a faulty list, so the text also shows that
  // the good line is still written in full.
  const std::vector<uint8_t> kIf = {1, 111, 121, 31, 74, 60};
  const std::vector<uint8_t> kThen = {201, 116, 74, 60};
  const std::string kIfText = "A:  +cons(*) \r\n", kThenText = "1:  DELETE (*) \r\n";
  // Example with a relation: in 1, 112, 44, 74, 60, 60, 44, 74, 61 the codes 44, 74, 60 give
  // "voice(*)", the second 60 stands where the relation belongs and goes out as "<>", and 44, 74,
  // 61 give "voice(*+1)".
  const std::vector<Case> cases = {
      {"a Constant-type item cut after its sign",
       {1, 111, 121},
       kThen,
       {"UNEXPECTED NIL 1A"},
       1,
       "A:  \r\n" + kThenText,
       false},
      {"an Alpha-type line without its relation",
       {1, 112, 44, 74, 60},
       kThen,
       {"UNEXPECTED NIL 2D"},
       1,
       "A:  voice(*) \r\n" + kThenText,
       false},
      {"a Branching-type line without its second label",
       {1, 114, 142, 81},
       kThen,
       {"UNEXPECTED NIL 4C"},
       1,
       "A:  B and \r\n" + kThenText,
       false},
      {"an INSERT without its letter",
       kIf,
       {201, 115},
       {"UNEXPECTED NIL 5A"},
       1,
       kIfText + "1:  \r\n",
       false},
      {"a location without its type",
       kIf,
       {201, 116},
       {"TEST 1", "UNEXPECTED NIL IN LIST FOR RULE \"R\""},
       0,
       kIfText + "1:  DELETE \r\n",
       false},
      {"a location without its value",
       kIf,
       {201, 117, 74, 60, 73},
       {"TEST 2", "UNEXPECTED NIL IN LIST FOR RULE \"R\""},
       0,
       kIfText + "1:  SWAP (*) \r\n",
       false},
      {"an unknown glosstype",
       kIf,
       {201, 99, 1, 2},
       {"UNEXPECTED, THIS LINE-TYPE, NUM=99"},
       0,
       kIfText + "1:  \r\n",
       false},
      {"a Count-type line without its count (check 10)",
       {1, 113, 121, 32, 74, 60, 73, 59, 93},
       kThen,
       {"UNEXPECTED NIL 3L"},
       1,
       "A:  COUNT +syllabic(*)(-1) > none\r\n" + kThenText,
       true},
      {"a relation stored as the code before it (check 8)",
       {1, 112, 44, 74, 60, 60, 44, 74, 61},
       kThen,
       {"WARNING:  (\\)= SIGN ERROR IN R"},
       0,
       "A:  voice(*) <> voice(*+1) \r\n" + kThenText,
       true},
      {"a conjunction stored as the label before it (check 6)",
       {3, 111, 122, 31, 74, 60, 2, 111, 121, 31, 74, 60, 1, 114, 142, 142, 143},
       kThen,
       {"ERROR WITH CONJUNCTION NUMBER"},
       0,
       "A:  B none C\r\nB:  +cons(*) \r\nC:  -cons(*) \r\n" + kThenText,
       true},
      {"a Count-type sign stored as the glosstype (check 9)",
       {1, 113, 113, 32, 74, 60, 73, 59, 93, 101},
       kThen,
       {},
       0,
       "A:  COUNT =syllabic(*)(-1) > 1\r\n" + kThenText,
       true},
      {"a comparison that is none of the three",
       {1, 113, 121, 32, 74, 60, 73, 59, 90, 101},
       kThen,
       {},
       0,
       "A:  COUNT +syllabic(*)(-1) <> 1\r\n" + kThenText,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case names its rule R, and a second R would be refused and leave the previous case's
    // lists in place.
    t.model.Release();
    // Messages are checked from row 1 down, so those of the previous case must be gone.
    t.console.ClearWindow();
    AddRule("R", c.ifCodes, c.thenCodes);
    Keys(c.keys);
    const std::string text = MakeupText(t.world, t.notices);
    EXPECT_EQ(text, "R  \r\n" + c.written + "END R\r\n");
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    for (size_t i = 0; i < c.screen.size(); ++i)
      EXPECT_EQ(Cells(t.console.screen(), 1 + static_cast<int>(i), 1, 80), c.screen[i]);
    // The row below the last expected message must be blank, which catches an extra message; with
    // no messages expected, that is row 1.
    EXPECT_EQ(Cells(t.console.screen(), 1 + static_cast<int>(c.screen.size()), 1, 80), "");
    if (!c.readsBackTheSame) continue;
    t.model.Release();
    // One key, for the single message the reader shows on such a text.
    ReadMakeupText(text, 1);
    // The codes must match in order too. The reader puts the last line first, which is why the
    // conjunction case holds its lines as 3, 2, 1.
    EXPECT_EQ(ListCodes(Rule("R")->ifLines), c.ifCodes);
    EXPECT_EQ(ListCodes(Rule("R")->thenLines), c.thenCodes);
  }
}

TEST_F(MakeupWriter, SavingReplacesTheFileAndMarksTheCatalogueForARescan) {
  t.dir.Write("t.mak", "old");
  ReadMakeupText(kDevoice);
  // Cleared first, so that the flag found set below can only come from the save.
  t.session.RescanModels = false;
  // False is the result of a save that worked: the next check finds the new text in place of
  // "old".
  EXPECT_FALSE(WriteMakeupFile(t.world, "T.MAK", t.notices));
  EXPECT_EQ(t.dir.Read("t.mak"), kDevoice);
  EXPECT_TRUE(t.session.RescanModels);
}

}  // namespace
}  // namespace kirvo::testing
