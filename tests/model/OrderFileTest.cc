// The order file: what the reader makes of it, its two messages, and the writer's layout.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"

namespace kirvo::testing {
namespace {

using namespace kirvo::literals;

// Holds the rule names of the four lists, front to back. The defaulted comparison lets one
// EXPECT_EQ check them all, so a name in the wrong section fails as surely as a lost one.
struct Lists {
  std::vector<std::string> etymon, phonological, persistent, reflex;
  friend bool operator==(const Lists&, const Lists&) = default;
};

// Reaches each name through the node's rule record, so every order entry needs a record, even one
// whose name the makeup lacks.
std::vector<std::string> Names(const OrderList& l) {
  std::vector<std::string> n;
  for (const OrderNode* p = l.head; p != nullptr; p = p->next) n.push_back(p->rule->name.str());
  return n;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Lists;
// without it a failed comparison would print raw bytes.
void PrintTo(const Lists& l, std::ostream* os) {
  *os << ::testing::PrintToString(l.etymon) << ::testing::PrintToString(l.phonological)
      << ::testing::PrintToString(l.persistent) << ::testing::PrintToString(l.reflex);
}

class OrderFile : public ModelTest {
 protected:
  OrderFile() {
    for (const char* n : {"SPELL_C", "LENITION", "FINAL_DEVOICING", "SYNCOPE", "RESPELL_REFLEX",
                          "A_NAME_OF_TWENTY_CHR", "A_MAKEUP_NAME_OF_25_CHARS"})
      t.model.InsertRuleSorted(t.model.NewRule(n));
    t.model.NumberRules();
  }
  Lists Read() const {
    return {Names(t.model.EtymonOrthoList), Names(t.model.PhonologicalList),
            Names(t.model.PersistentList), Names(t.model.ReflexOrthoList)};
  }
};

// Serves both as input and as the exact output expected of the writer, so its blanks, lower case
// and line ends must stay as the writer makes them.
const std::string kExample =
    "ORTHOGRAPHIC\r\n  spell_c\r\nPHONOLOGICAL\r\n  lenition\r\n    PERSISTENT\r\n  "
    "final_devoicing\r\n  syncope\r\nORTHOGRAPHIC\r\n  respell_reflex\r\n";

TEST_F(OrderFile, WhatTheReaderMakesOfIt) {
  struct Case {
    const char* what;
    std::string file;
    Lists lists;
  };
  // A name after PERSISTENT goes into two lists: in the third case LENITION is both phonological
  // and persistent, while SYNCOPE after it is phonological only. Of the two long words, the one of
  // 23 characters is no rule name and is found by its first 20; the one of 25 is a rule name and
  // must not be cut.
  const std::vector<Case> cases = {
      {"the writer's example",
       kExample,
       {{"SPELL_C"},
        {"LENITION", "FINAL_DEVOICING", "SYNCOPE"},
        {"FINAL_DEVOICING"},
        {"RESPELL_REFLEX"}}},
      {"names before any keyword are phonological; a later ORT opens the reflex section",
       "lenition syncope\r\northographic\r\n spell_c",
       {{}, {"LENITION", "SYNCOPE"}, {}, {"SPELL_C"}}},
      {"PERSISTENT makes only the next name persistent",
       "PHO\r\nPERS lenition syncope\r\n",
       {{}, {"LENITION", "SYNCOPE"}, {"LENITION"}, {}}},
      {"keywords by their first letters, in any case",
       "oRt spell_c pHoNoLoGy lenition pErSiStEnCe syncope ORTHO respell_reflex",
       {{"SPELL_C"}, {"LENITION", "SYNCOPE"}, {"SYNCOPE"}, {"RESPELL_REFLEX"}}},
      {"a remark between two names is skipped",
       "lenition \"syncope\" spell_c",
       {{}, {"LENITION", "SPELL_C"}, {}, {}}},
      {"a name listed twice gives two nodes",
       "syncope syncope",
       {{}, {"SYNCOPE", "SYNCOPE"}, {}, {}}},
      {"the word EMPTY ends reading", "syncope EMPTY lenition", {{}, {"SYNCOPE"}, {}, {}}},
      {"a Ctrl-Z ends the file", "syncope\x1Alenition", {{}, {"SYNCOPE"}, {}, {}}},
      {"a word is cut to 20 characters",
       "a_name_of_twenty_chrXYZ",
       {{}, {"A_NAME_OF_TWENTY_CHR"}, {}, {}}},
      {"a makeup name above 20 characters is still found whole",
       "a_makeup_name_of_25_chars",
       {{}, {"A_MAKEUP_NAME_OF_25_CHARS"}, {}, {}}},
      {"a last name without a line end counts",
       "PHONOLOGICAL\r\n  syncope",
       {{}, {"SYNCOPE"}, {}, {}}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rules are kept from case to case and only the order lists are emptied, so that each
    // result comes from its own text alone.
    t.model.ClearOrderLists();
    ReadOrderText(c.file);
    EXPECT_EQ(Read(), c.lists);
  }
}

TEST_F(OrderFile, PersistentOutsideThePhonologicalSectionIsReportedAndIgnored) {
  // The stray PERSISTENT leaves no mark behind: neither SPELL_C, the next name, nor LENITION, the
  // first phonological one, becomes persistent. The one key answers the warning.
  ReadOrderText("ORTHOGRAPHIC\r\n  PERSISTENT\r\n  spell_c\r\nPHONOLOGICAL\r\n  lenition\r\n", 1);
  EXPECT_EQ(Read(), (Lists{{"SPELL_C"}, {"LENITION"}, {}, {}}));
  EXPECT_TRUE(ScreenMatches(t.keys.ScreensAtKeys().back(), R"(Loading Order list.



┌────────────────────────────────────────────────────────────┐
│  WARNING:                                                  │
│  In file "T.ORD", keyword "PERSistent"                     │
│  appears outside the PHOnological section.                 │
│  Edit that file.                                           │
│  (Press any key to continue.)                              │
└────────────────────────────────────────────────────────────┘
)"));
  // The box goes when the key is read.
  EXPECT_TRUE(ScreenMatches(t.console.screen(), "Loading Order list.\n"));
}

// Each name the makeup lacks is shown in its box and skipped with its persistent mark; the
// names after it are read as usual, so nothing after a slip is lost.
TEST_F(OrderFile, ARuleMissingFromTheMakeupStaysInTheOrderWithItsMark) {
  ReadOrderText(
      "ORTHOGRAPHIC spell_c PHONOLOGICAL lenition PERSISTENT devoice syncope PERSISTENT "
      "lenition ORTHOGRAPHIC gone spell_c",
      2);
  // A name without a rule takes its place in the list like any other, and DEVOICE keeps its mark.
  // SPELL_C after GONE shows that reading goes on.
  EXPECT_EQ(Read(), (Lists{{"SPELL_C"},
                           {"LENITION", "DEVOICE", "SYNCOPE", "LENITION"},
                           {"DEVOICE", "LENITION"},
                           {"GONE", "SPELL_C"}}));
  // Each missing name has a box and a key of its own, so screen 0 belongs to DEVOICE and screen 1
  // to GONE.
  const Screen& s = t.keys.ScreensAtKeys()[0];
  EXPECT_EQ(Cells(s, 7, 1, 62), "│  Rule \"DEVOICE\" appears in Order list,                     │");
  EXPECT_EQ(Cells(s, 8, 4, 60), "but not in Makeup.  Edit Makeup or Order");
  EXPECT_EQ(Cells(s, 9, 4, 60), "so the name is spelled the same in both of them;");
  EXPECT_NE(t.keys.ScreensAtKeys()[1].Text().find("Rule \"GONE\" appears"), std::string::npos);
  // The box gives the loading screen back.
  EXPECT_EQ(Cells(t.console.screen(), 1, 1, 80), "Loading Order list.");
  // Such an entry is no rule of the makeup and never applies, but the order keeps it.
  const RuleRecord* gone = t.model.ReflexOrthoList.head->rule;
  EXPECT_EQ(t.model.FindRule("GONE"), nullptr);
  EXPECT_EQ(gone->ifLines, nullptr);
  EXPECT_EQ(gone->thenLines, nullptr);
  // LENITION is listed twice but marked only the second time, and the text must keep that apart.
  // The marks are DEVOICE, LENITION in that order, so the first LENITION row meets the mark of
  // DEVOICE and stays plain.
  EXPECT_EQ(OrderText(t.model),
            "ORTHOGRAPHIC\r\n  spell_c\r\nPHONOLOGICAL\r\n  lenition\r\n    PERSISTENT\r\n"
            "  devoice\r\n  syncope\r\n    PERSISTENT\r\n  lenition\r\nORTHOGRAPHIC\r\n  gone\r\n"
            "  spell_c\r\n");
}

TEST_F(OrderFile, WhenTheMakeupWasNotReadWholeOneNoticeNamesTheRulesItLacks) {
  t.model.unreadMakeup = {true, 2, "LENITION", true, "\r\nMORE  \r\n"};
  // Three entries lack a rule, but they have only two different names, DEVOICE and GONE, and the
  // notice counts names. One key is enough because this box replaces the box for each name.
  ReadOrderText("devoice lenition gone devoice", 1);
  EXPECT_EQ(Read(), (Lists{{}, {"DEVOICE", "LENITION", "GONE", "DEVOICE"}, {}, {}}));
  const std::string box = t.keys.ScreensAtKeys()[0].Text();
  for (const char* said : {"The order names 2 rules that the makeup did not load",
                           "(its reading stopped after 2 rules).", "They stay in the order"})
    EXPECT_NE(box.find(said), std::string::npos) << said << "\n" << box;
  EXPECT_EQ(box.find("appears in Order list"), std::string::npos);
}

TEST_F(OrderFile, WritesItsLayoutWithAllThreeHeadings) {
  ReadOrderText(kExample);
  EXPECT_EQ(OrderText(t.model), kExample);
  t.model.ClearOrderLists();
  EXPECT_EQ(OrderText(t.model), "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\nORTHOGRAPHIC\r\n");
}

TEST_F(OrderFile, LoadingAFileThatIsNotThereShowsABoxAndLeavesTheListsEmpty) {
  // The key answers the box about the missing file, whose name is built on the model name "T" set
  // by the fixture.
  Keys(1);
  LoadOrder(t.world, t.notices);
  EXPECT_EQ(Read(), Lists{});
  const Screen& s = t.keys.ScreensAtKeys().back();
  EXPECT_EQ(Cells(s, 1, 1, 80), "Loading Order list.");
  EXPECT_NE(s.Text().find("File \"T.ORD\":"), std::string::npos);
  EXPECT_NE(s.Text().find("The order lists stay empty."), std::string::npos);
}

}  // namespace
}  // namespace kirvo::testing
