// Loading a chosen model: alphabet, makeup and order together, the loading screen, and
// files that went missing after the scan.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/AvailableMemory.h"
#include "model/LoadModel.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

class LoadModelTest : public ModelTest {
 protected:
  // Fills the catalogue by hand instead of scanning, so the flags can promise files that are not
  // on disk. Entry 1 is the new model, hence entry 2.
  void Choose(std::string_view name, bool alf, bool mak, bool ord) {
    ModelEntry& e = t.catalogue.Entry(2);
    e.name = name;
    e.hasAlphabet = alf;
    e.hasMakeup = mak;
    e.hasOrder = ord;
    t.catalogue.CurrentModel = 2;
    t.catalogue.ModelName = name;
  }
};

TEST_F(LoadModelTest, ANewModelHasTheDefaultAlphabetTheNoNameRuleAndNoOrder) {
  ChooseNewModel("FRESH");
  LoadModel(t.world, t.notices);

  EXPECT_EQ(t.alphabet.featmax, 18);
  // The lines below follow RuleList, so the test must stop here if the list is empty.
  ASSERT_EQ(RuleNames(), std::vector<std::string>{"no_name"});
  EXPECT_EQ(t.model.RuleCount, 1u);
  EXPECT_EQ(t.model.RuleList->number, 1u);
  // This reads as "A: +cons(*)", and the THEN-line below as "1: +cons(*)", so the rule leaves what
  // it matches unchanged.
  EXPECT_EQ(ListCodes(t.model.RuleList->ifLines), (std::vector<uint8_t>{1, 111, 121, 31, 74, 60}));
  EXPECT_EQ(ListCodes(t.model.RuleList->thenLines),
            (std::vector<uint8_t>{201, 111, 121, 31, 74, 60}));
  EXPECT_TRUE(t.model.PhonologicalList.empty());
  EXPECT_EQ(t.model.CurrentRule, nullptr);
  EXPECT_TRUE(t.keys.ScreensAtKeys().empty());
}

TEST_F(LoadModelTest, AModelWithAllItsFilesAndTheLoadingScreenItLeaves) {
  // The explicit count 13 keeps the zero bytes, at which a plain C string would end; 67 more zeros
  // fill each record to 80 bytes. The literal is split after \x03 because the letters "abc" are
  // hex digits and would be read as part of the escape.
  t.dir.Write("LATIN.ALF", std::string("\x05LATIN\0\0\0\x03"
                                       "abc",
                                       13) +
                               std::string(67, '\0') +
                               std::string("\x04"
                                           "cons\0\0\0\0\x03"
                                           "+-#",
                                           13) +
                               std::string(67, '\0'));
  // B stands before A here: the loading screen shows this order, while the rule list is sorted by
  // name.
  t.dir.Write("LATIN.MAK",
              "B  \r\nA:  +cons(*) \r\n1:  INSERT  c  (*) \r\nEND B\r\n\r\n"
              "A  \r\nA:  -cons(*) \r\n1:  DELETE (*) \r\nEND A\r\n");
  // The order file names its rules in lower case and still finds A and B.
  t.dir.Write("LATIN.ORD",
              "ORTHOGRAPHIC\r\nPHONOLOGICAL\r\n  b\r\n    PERSISTENT\r\n  a\r\nORTHOGRAPHIC\r\n");
  Choose("LATIN", true, true, true);
  LoadModel(t.world, t.notices);
  EXPECT_EQ(t.alphabet.featmax, 1);
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(t.model.PhonologicalList.head->rule, Rule("B"));
  EXPECT_EQ(t.model.PersistentList.head->rule, Rule("A"));
  EXPECT_TRUE(t.keys.ScreensAtKeys().empty());
  // A copy, because the memory figure is blanked in it before the comparison.
  Screen s = t.console.screen();
  ASSERT_TRUE(Cells(s, 9, 58, 79).starts_with("│  Memory = "));
  // Columns 69 to 78 hold a blank and up to nine characters of a figure that varies from run to
  // run. At takes the column first, whereas Cells takes the row first.
  for (int c = 69; c <= 78; ++c) s.At(c, 9).ch = ' ';
  EXPECT_TRUE(ScreenMatches(s, R"(Loading Rule "B"
Loading Rule "A"
Loading Order list.




                                                         ┌────────────────────┐
                                                         │  Memory =          │
                                                         └────────────────────┘
)"));

  // Dropping the model goes back to the mark taken before the rules.
  t.model.Release();
  EXPECT_EQ(t.model.arena.GetMark(), t.model.mark);
  EXPECT_EQ(t.model.RuleList, nullptr);
}

TEST_F(LoadModelTest, FilesGoneSinceTheScanAreReportedAndLoadingGoesOn) {
  Choose("GONE", true, true, true);
  // One key for each of the three messages; none left over shows that all three waited.
  Keys(3);
  LoadModel(t.world, t.notices);
  EXPECT_EQ(t.keys.KeysLeft(), 0u);
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_NE(screens[0].Text().find("File \"GONE.ALF\":"), std::string::npos);
  EXPECT_NE(screens[1].Text().find("File \"GONE.MAK\":"), std::string::npos);
  EXPECT_NE(screens[1].Text().find("No rules could be loaded from it."), std::string::npos);
  EXPECT_NE(screens[2].Text().find("File \"GONE.ORD\":"), std::string::npos);
  EXPECT_EQ(t.alphabet.featmax, 18);
  // Unlike a new model, one whose makeup is gone gets no "no_name" rule.
  EXPECT_EQ(t.model.RuleList, nullptr);
  EXPECT_EQ(t.model.RuleCount, 0u);
}

TEST_F(LoadModelTest, WhatWasReadBeforeAFaultStaysLoaded) {
  // No feature is called zzz, so reading stops inside B2. B2 stays in the rule list, and C3 is
  // never reached.
  t.dir.Write("M.MAK",
              "A1  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND A1\r\nB2  \r\nA:  +zzz(*) \r\n"
              "1:  -cons(*) \r\nEND B2\r\nC3  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND C3\r\n");
  // Without a heading, the names go to the phonological list.
  t.dir.Write("M.ORD", "a1 b2 c3 a1");
  Choose("M", false, true, true);
  Keys(2);
  LoadModel(t.world, t.notices);
  EXPECT_TRUE(t.model.MakeupLoadAborted);
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"A1", "B2"}));
  // C3 was not loaded: the order keeps its entry (a rule that never applies), and the A1
  // after it is still read.
  std::vector<std::string> order;
  for (const OrderNode* n = t.model.PhonologicalList.head; n != nullptr; n = n->next)
    order.push_back(n->rule->name.str());
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "B2", "C3", "A1"}));
  EXPECT_EQ(t.model.PhonologicalList.head->next->rule, Rule("B2"));
  EXPECT_EQ(Rule("C3"), nullptr);
  // The rest of the file is kept for the next save.
  const UnreadMakeup& unread = t.model.unreadMakeup;
  EXPECT_TRUE(unread.any);
  EXPECT_TRUE(unread.kept);
  // B2 counts as read although the fault lies in it, so the rest begins after its END line, with
  // C3.
  EXPECT_EQ(unread.rulesRead, 2u);
  EXPECT_EQ(unread.lastRule, "B2");
  EXPECT_EQ(unread.rest, "C3  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND C3\r\n");
}

// NAME.MAP is UTF-8: its faulty lines are quoted as code page 437 shows them, "?" for what it
// lacks, never as UTF-8 bytes drawn one by one.
TEST_F(LoadModelTest, AMapsFaultyLinesAreQuotedInTheScreensLetters) {
  t.dir.Write("M.MAP", "\xC3\xB1 \xC9\xB2\n\xC3\xB1 \xCE\xB8\nb \xCE\xB8\xCE\xB8\n");
  // The map has no flag in the catalogue entry; it is read even with all three flags off.
  Choose("M", false, false, false);
  Keys(2);
  LoadModel(t.world, t.notices);
  const auto& screens = t.keys.ScreensAtKeys();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_NE(screens[0].Text().find("Character map \"M.MAP\", line 2,"), std::string::npos);
  EXPECT_NE(screens[0].Text().find("maps \"\xC3\xB1\" a second time"), std::string::npos)
      << screens[0].Text();
  EXPECT_NE(screens[1].Text().find("maps to \"??\", which"), std::string::npos)
      << screens[1].Text();
  // 0xA4 is ñ in code page 437. The first mapping stands, and the repeated one is not taken.
  EXPECT_EQ(t.alphabet.map.CharacterOf(0xA4), "\xC9\xB2");
}

TEST_F(LoadModelTest, ProgressLinesScrollOnTheLeftWhileTheMemoryBoxStays) {
  std::string makeup;
  for (int i = 10; i < 40; ++i)
    makeup += "RULE_NUMBER_" + std::to_string(i) +
              "  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND RULE_NUMBER_" + std::to_string(i) +
              "\r\n";
  ReadMakeupText(makeup);
  const Screen& s = t.console.screen();
  // Thirty lines, each ending in a line feed, on 25 rows: the first 24 feeds bring the cursor to
  // row 25 and the other six scroll, so rules 10 to 15 are gone and 16 is on top.
  EXPECT_EQ(Cells(s, 1, 1, 55), "Loading Rule \"RULE_NUMBER_16\"");
  EXPECT_EQ(Cells(s, 24, 1, 55), "Loading Rule \"RULE_NUMBER_39\"");
  EXPECT_EQ(Cells(s, 25, 1, 55), "");
  // The box keeps rows 8 to 10 although the text to its left has scrolled six times.
  EXPECT_EQ(Cells(s, 8, 56, 80), "  ┌────────────────────┐");
  EXPECT_EQ(Cells(s, 10, 56, 80), "  └────────────────────┘");
  EXPECT_EQ(Cells(s, 9, 79, 79), "│");
  EXPECT_EQ(t.console.WhereY(), 25);
}

TEST(AvailableMemory, TheFigureFitsTheMemoryBox) {
  // The figure has at most nine characters. 999999999 just fits as bytes; one more gives
  // 1000000000 / 1024 = 976562.5, cut to 976562K. Beyond 99999999M the figure stays at that value.
  // The uint64_t keeps the product from overflowing int.
  const std::vector<std::pair<std::optional<uint64_t>, std::string>> cases = {
      {std::nullopt, "unknown"},
      {0, "0"},
      {999'999'999, "999999999"},
      {1'000'000'000, "976562K"},
      {uint64_t{99'999'999} * 1024 * 1024, "99999999M"},
      {~uint64_t{0}, "99999999M"},
  };
  for (const auto& [bytes, figure] : cases) EXPECT_EQ(MemoryFigure(bytes), figure);
  // The kB of this text are units of 1024 bytes, and the MemTotal line before it must be passed
  // over.
  EXPECT_EQ(ParseMemAvailable("MemTotal: 9 kB\nMemAvailable:    2048 kB\n"), 2048u * 1024u);
  // Without a MemAvailable line there is no value, which MemoryFigure shows as "unknown".
  EXPECT_EQ(ParseMemAvailable("MemTotal: 9 kB\n"), std::nullopt);
}

}  // namespace
}  // namespace kirvo::testing
