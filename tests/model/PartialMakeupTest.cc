// A makeup whose reading a fatal check stopped: what is kept of the rest of the file, the save
// that writes it back, the file whose rest cannot be kept and is not saved over, and the order
// saved after such a makeup.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ModelTestSupport.h"
#include "model/LoadModel.h"
#include "model/MakeupWriter.h"

namespace kirvo::testing {
namespace {

// Two rules after the first, a remark between them, in no layout of the writer's.
const std::string kRest =
    "\r\n\r\nsecond\r\n  A: -cons(*)\r\n  1: +cons(*)\r\nEND second\r\n"
    "\"the rules of the reflex\"\r\nTHIRD A: +syllabic(*) 1: DELETE (*) END THIRD\r\n";

class PartialMakeup : public ModelTest {
 protected:
  PartialMakeup() {
    ModelEntry& e = t.catalogue.Entry(2);
    e.name = "T";
    e.hasMakeup = true;
    e.hasOrder = true;
    t.catalogue.CurrentModel = 2;
    t.dir.Write("T.ORD", "first second third");
  }

  // T.MAK read with the default alphabet; a key for each box the reading shows.
  void Load(const std::string& makeup, int keys) {
    t.dir.Write("T.MAK", makeup);
    Keys(keys);
    LoadModel(t.world, t.notices);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
  }
  std::optional<FileError> Save(std::string_view file) {
    return WriteMakeupFile(t.world, file, t.notices);
  }
};

TEST_F(PartialMakeup, ARuleReadWholeIsSavedWithTheRestOfTheFileAsItWas) {
  struct Case {
    const char* what;
    std::string first;    // the rule the reading stops after, as the file has it
    std::string written;  // the same rule as the writer writes it
    int keys;
  };
  const Case cases[] = {
      {"a feature the alphabet lacks is written by its name, not as mark",
       "FIRST A: +zork(*) -cons(*+1)\r\n1: +Zork(*)\r\nEND FIRST",
       "FIRST  \r\nA:  +zork(*) -cons(*+1) \r\n1:  +zork(*) \r\nEND FIRST\r\n", 2},
      {"a letter the alphabet lacks", "FIRST A: +cons(*) 1: INSERT # (*) END FIRST",
       "FIRST  \r\nA:  +cons(*) \r\n1:  INSERT  #  (*) \r\nEND FIRST\r\n", 1},
      {"a label no line refers to", "FIRST A: +cons(*) B: -cons(*) 1: -cons(*) END FIRST",
       "FIRST  \r\nA:  +cons(*) \r\nB:  -cons(*) \r\n1:  -cons(*) \r\nEND FIRST\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.model.Release();
    // One key more: the notice of the order entries the makeup did not load.
    Load(c.first + kRest, c.keys + 1);
    EXPECT_EQ(RuleNames(), std::vector<std::string>{"FIRST"});
    const UnreadMakeup& unread = t.model.unreadMakeup;
    EXPECT_TRUE(unread.any);
    EXPECT_TRUE(unread.kept);
    EXPECT_EQ(unread.rulesRead, 1u);
    EXPECT_EQ(unread.lastRule, "FIRST");

    ASSERT_FALSE(Save("T.MAK"));
    // The line end of the END line is the writer's own.
    EXPECT_EQ(t.dir.Read("T.MAK"), c.written + kRest.substr(2));
    // Under a new name the whole makeup goes too.
    ASSERT_FALSE(Save("NEW.MAK"));
    EXPECT_EQ(t.dir.Read("NEW.MAK"), c.written + kRest.substr(2));

    // The order keeps the rules the makeup did not load, and its save writes them back.
    ASSERT_FALSE(SaveOrder(t.world));
    EXPECT_EQ(t.dir.Read("T.ORD"),
              "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\n  first\r\n  second\r\n  third\r\nORTHOGRAPHIC\r\n");
    t.dir.Write("T.ORD", "first second third");
  }
}

TEST_F(PartialMakeup, ARuleNotReadWholeKeepsTheFileFromBeingSavedOver) {
  struct Case {
    const char* what;
    std::string makeup;
    int keys;
  };
  const Case cases[] = {
      {"a label out of place", "FIRST A: +cons(*) C: -cons(*) 1: -cons(*) END FIRST" + kRest, 1},
      {"a rule name of two words", "FIRST RULE A: +cons(*) 1: -cons(*) END FIRST" + kRest, 1},
      {"a closing name that is another", "FIRST A: +zork(*) 1: -cons(*) END" + kRest, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.model.Release();
    Load(c.makeup, c.keys + 1);
    EXPECT_TRUE(t.model.unreadMakeup.any);
    EXPECT_FALSE(t.model.unreadMakeup.kept);
    const std::optional<FileError> refused = Save("T.MAK");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->file, "T.MAK");
    EXPECT_EQ(refused->reason, kUnreadRulesWouldGo);
    EXPECT_EQ(t.dir.Read("T.MAK"), c.makeup);
    // Another file takes what memory holds.
    ASSERT_FALSE(Save("NEW.MAK"));
    EXPECT_EQ(t.dir.Read("NEW.MAK").find("second"), std::string::npos);
    EXPECT_NE(t.dir.Read("NEW.MAK").find("FIRST"), std::string::npos);
  }
}

TEST_F(PartialMakeup, AMakeupFileThatCannotBeReadIsNotSavedOver) {
  t.dir.Write("T.MAK", "R A: +cons(*) 1: -cons(*) END R\r\n");
  t.directory.Inject({FileOperation::kOpen, "Permission denied", "T.MAK"});
  Keys(3);  // the makeup's box, the order's three names
  LoadModel(t.world, t.notices);
  EXPECT_EQ(t.model.RuleList, nullptr);
  EXPECT_TRUE(t.model.unreadMakeup.any);
  ASSERT_TRUE(Save("T.MAK"));
  EXPECT_EQ(t.dir.Read("T.MAK"), "R A: +cons(*) 1: -cons(*) END R\r\n");
}

TEST_F(PartialMakeup, ReadingThatStopsAtTheEndOfTheRulesLeavesNothingUnread) {
  for (const std::string& after : {std::string("\r\n"), std::string("\r\n\"last words\"\r\n\x1A"),
                                   std::string("\r\n\x1Amore text that is no rule")}) {
    SCOPED_TRACE(after);
    t.model.Release();
    t.dir.Write("T.ORD", "first");
    Load("FIRST A: +zork(*) 1: -cons(*) END FIRST" + after, 1);
    EXPECT_FALSE(t.model.unreadMakeup.any);
    ASSERT_FALSE(Save("T.MAK"));
    EXPECT_EQ(t.dir.Read("T.MAK"), "FIRST  \r\nA:  +zork(*) \r\n1:  -cons(*) \r\nEND FIRST\r\n");
  }
}

}  // namespace
}  // namespace kirvo::testing
