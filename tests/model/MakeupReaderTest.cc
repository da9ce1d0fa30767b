// The makeup reader on files that are unusual or faulty: case, remarks, file ends, and the
// limits of names, lines and numbers. Messages are counted; their texts are checked in
// MakeupChecksTest.
#include <gtest/gtest.h>

#include <cstdio>

#include "ModelTestSupport.h"
#include "model/MakeupWords.h"
#include "model/TokenCodes.h"
#include "platform/LetterCase.h"

namespace kirvo::testing {
namespace {

using namespace std::string_literals;

// Collects words until ReadToken reports the end of the file. The text that comes with endOfFile
// is thrown away, so a last word with no line end must be returned before that report, as the END
// R case checks.
std::vector<std::string> Tokens(std::string_view text) {
  TextSource in(text);
  std::vector<std::string> words;
  for (MakeupWord w = ReadToken(in); !w.endOfFile; w = ReadToken(in)) words.push_back(w.text);
  return words;
}

TEST(MakeupWords, TokensSplitAtEveryOtherCharacterAndSkipRemarks) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  // Words come back in upper case, and signs stay in them: *+1 and \= are single tokens. An
  // unclosed remark takes the rest of the text. The s suffix keeps the NUL in the text, and the
  // literal is broken after \x1A because c and d are hex digits.
  const std::vector<Case> cases = {
      {"A:  +syllabic(*) -cons(*+1) ", {"A", "+SYLLABIC", "*", "-CONS", "*+1"}},
      {"B: voice(*) \\= voice(*-1)", {"B", "VOICE", "*", "\\=", "VOICE", "*-1"}},
      {"+voice\"a remark\"(*)", {"+VOICE", "*"}},
      {"\"remark \" A", {"A"}},
      {"a\tb\r\nc\0d"s, {"A", "B", "C", "D"}},
      // A feature name may hold these; they must not split it.
      {"+v_x(*) -a!b#c$d%e@f{g}h~(*)", {"+V_X", "*", "-A!B#C$D%E@F{G}H~", "*"}},
      // The last token of a file without a line end keeps its last character.
      {"END R", {"END", "R"}},
      {"ab\x1A"
       "cd",
       {"AB"}},
      {"x \"never closed", {"X"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

TEST(MakeupWords, RuleNamesAndTheWordAtTheEndOfTheFile) {
  // At the end of the file ReadRuleName hands back the word EMPTY together with endOfFile, not an
  // empty text.
  TextSource in(
      std::string_view("  devoice_2, \"remark\" Next\x1A"
                       "ignored"));
  int longRemarks = 0;
  // ReadRuleName calls this once for a remark longer than 70 characters and goes on to the next
  // word, so the two long remarks before B make the count 2.
  auto count = [&] { ++longRemarks; };
  EXPECT_EQ(ReadRuleName(in, count).text, "DEVOICE_2");
  EXPECT_EQ(ReadRuleName(in, count).text, "NEXT");
  MakeupWord end = ReadRuleName(in, count);
  EXPECT_EQ(end.text, "EMPTY");
  EXPECT_TRUE(end.endOfFile);
  EXPECT_EQ(longRemarks, 0);

  const std::string remark70 = "\"" + std::string(70, 'r') + "\"";
  const std::string remark71 = "\"" + std::string(71, 'r') + "\"";
  const std::string text = remark70 + " A " + remark71 + remark71 + "B";
  TextSource remarks(text);
  EXPECT_EQ(ReadRuleName(remarks, count).text, "A");
  EXPECT_EQ(longRemarks, 0);
  EXPECT_EQ(ReadRuleName(remarks, count).text, "B");
  EXPECT_EQ(longRemarks, 2);
}

class MakeupReader : public ModelTest {};

TEST_F(MakeupReader, CaseOfKeywordsAndFeaturesDoesNotMatterButTheInsertLetterKeepsIt) {
  const std::string lower =
      "devoice  \r\na:  b and c\r\nb:  count +syllabic(*)(+syllabic) = 0\r\nc:  voice(*) \\= "
      "voice(*+1) \r\n1:  insert  I  (*) \r\n2:  ins  i  (*) \r\n3:  delete (*) \r\n4:  swap (*) "
      "(1) "
      "\r\nend devoice\r\n";
  std::string mixed = lower;
  // Gives the listed words a capital first letter. A changed word no longer matches, and the
  // search goes on one character later, so the loop ends. insert and ins are left as they are;
  // what must keep its case is the letter after them.
  for (std::string_view w :
       {"devoice", "and", "count", "syllabic", "voice", "delete", "swap", "end"})
    for (auto at = mixed.find(w); at != std::string::npos; at = mixed.find(w, at + 1))
      mixed[at] = UpperCaseChar(mixed[at]);
  ReadMakeupText(lower);
  ASSERT_FALSE(t.model.MakeupLoadAborted);
  const auto ifCodes = ListCodes(Rule("DEVOICE")->ifLines);
  const auto thenCodes = ListCodes(Rule("DEVOICE")->thenLines);
  EXPECT_EQ(thenCodes, (std::vector<uint8_t>{201, 115, 'I', 74, 60,  202, 115, 'i', 74, 60,
                                             203, 116, 74,  60, 204, 117, 74,  60,  73, 61}));
  t.model.Release();
  ReadMakeupText(mixed);
  ASSERT_FALSE(t.model.MakeupLoadAborted);
  EXPECT_EQ(ListCodes(Rule("DEVOICE")->ifLines), ifCodes);
  EXPECT_EQ(ListCodes(Rule("DEVOICE")->thenLines), thenCodes);
}

TEST_F(MakeupReader, ARuleNamedEmptyEndsLoadingWhereItsNameStands) {
  // EMPTY is also the word that ReadRuleName returns at the end of the file. A rule of that name
  // therefore stops the load without a message, and C is not reached.
  ReadMakeupText(
      "B  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND B\r\n\r\nEMPTY  \r\nA:  +cons(*) "
      "\r\n1:  -cons(*) \r\nEND EMPTY\r\n\r\nC  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND C\r\n");
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"B"});
  EXPECT_EQ(t.model.RuleCount, 1u);
}

TEST_F(MakeupReader, ARemarkRightAfterANameIsARemarkAndNotTheNextRule) {
  // The second remark has 80 characters, over the limit of 70, hence the one queued key; the first
  // is short and passes unreported.
  ReadMakeupText(
      "R\"first\"\r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND R\"" + std::string(80, 'x') +
          "\"\r\nS\r\nA:  +cons(*) \r\n1:  INSERT  e  (*) \r\nEND S\r\nU\r\nA:  +cons(*) "
          "\r\n1:  -cons(*) \r\nEND U\r\n",
      1);
  // The long remark stands between R and S: it is reported, S is read, then loading stops.
  EXPECT_TRUE(t.model.MakeupLoadAborted);
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"R", "S"}));
  // S is read whole, its INSERT letter included.
  EXPECT_EQ(ListCodes(Rule("S")->thenLines), (std::vector<uint8_t>{201, 115, 'e', 74, 60}));
}

TEST_F(MakeupReader, AnEmptyThenLineBeforeEndIsDroppedAndTheRuleEndsThere) {
  // Label 2 has nothing after it but END, so no 202 may be left in the stored codes, and END must
  // still close the rule rather than be taken for the line's contents.
  ReadMakeupText(
      "R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\n2:\r\nEND R\r\nS  \r\nA:  +cons(*) \r\n"
      "1:  -cons(*) \r\nEND S\r\n");
  EXPECT_FALSE(t.model.MakeupLoadAborted);
  EXPECT_EQ(RuleNames(), (std::vector<std::string>{"R", "S"}));
  EXPECT_EQ(ListCodes(Rule("R")->thenLines), (std::vector<uint8_t>{201, 111, 122, 31, 74, 60}));
}

// 26 IF-lines, A to Z, each referred to by a Branching-type line above it.
std::string TwentySixLines() {
  std::string s;
  for (char l = 'A'; l <= 'Z'; ++l) {
    const int i = l - 'A';
    s += std::string(1, l) + ":  ";
    // Even places up to W refer to the next two letters: A to B and C, C to D and E, W to X and Y.
    // Y has just Z left and names it twice. The other lines are plain. In this way B to Z get the
    // reference without which check 11 in MakeupChecksTest would report them.
    if (i % 2 == 0 && l < 'Y') {
      s += std::string(1, static_cast<char>(l + 1)) + " and " +
           std::string(1, static_cast<char>(l + 2));
    } else if (l == 'Y') {
      s += "Z and Z";
    } else {
      s += "+cons(*) ";
    }
    s += "\r\n";
  }
  return s;
}

TEST_F(MakeupReader, TwentySixIfLinesLoadAndATwentySeventhCanOnlyBeReported) {
  ReadMakeupText("R  \r\n" + TwentySixLines() + "1:  -cons(*) \r\nEND R\r\n");
  ASSERT_FALSE(t.model.MakeupLoadAborted);
  EXPECT_EQ(SplitLines(Rule("R")->ifLines).size(), 26u);
  // The last line read is at the head of the list, and Z is letter 26.
  EXPECT_EQ(Rule("R")->ifLines->code, 26);

  t.model.Release();
  ReadMakeupText("R  \r\n" + TwentySixLines() + "A:  +cons(*) \r\n1:  -cons(*) \r\nEND R\r\n", 1);
  EXPECT_TRUE(t.model.MakeupLoadAborted);
  // After Z no letter is left, so the message offers just "1". Row 7, column 4 is where the first
  // text line of the warning box stands.
  EXPECT_EQ(Cells(t.keys.ScreensAtKeys().back(), 7, 4, 60), "Expected label \"1\" in rule \"R\",");
  EXPECT_EQ(SplitLines(Rule("R")->ifLines).size(), 26u);
}

TEST_F(MakeupReader, NumbersTakeTheirStoredForm) {
  struct Case {
    const char* what;
    std::string thenPart;
    std::vector<uint8_t> thenCodes;
  };
  // Numbers are added to a base and kept in one byte. THEN-lines have base 200: 200 + 300 = 500,
  // less 256, is 244. Offsets have base 60: 60 + 200 gives 4, and 60 - 300 gives 16. Numbers 177
  // and 434 would give 121 and 122, the plus and minus codes, and so look like one more item of
  // the line before; 100 gives 44, which is no sign and can stay.
  const std::vector<Case> cases = {
      {"THEN numbers above 25 are stored modulo 256",
       "1:  DELETE (*) \r\n300:  -cons(*) ",
       {201, 116, 74, 60, 244, 111, 122, 31, 74, 60}},
      {"a THEN number that is no number counts as 0",
       "1:  DELETE (*) \r\nx:  -cons(*) ",
       {201, 116, 74, 60, 200, 111, 122, 31, 74, 60}},
      {"positions and offsets too", "1:  SWAP (*+200) (-300) ", {201, 117, 74, 4, 73, 16}},
      // 10^23 - 1 is 255 modulo 256, so the offset reads back as -1.
      {"however long the digits", "1:  DELETE (*+99999999999999999999999) ", {201, 116, 74, 59}},
      {"a THEN number that would be stored as a sign code counts as 0",
       "1:  -cons(*) \r\n177:  +cons(*) \r\n434:  +cons(*) ",
       {201, 111, 122, 31, 74, 60, 200, 111, 121, 31, 74, 60, 200, 111, 121, 31, 74, 60}},
      {"a THEN number of three digits after a Constant-type line is a label",
       "1:  -cons(*) \r\n100:  +cons(*) ",
       {201, 111, 122, 31, 74, 60, 44, 111, 121, 31, 74, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.model.Release();
    ReadMakeupText("R  \r\nA:  +cons(*) \r\n" + c.thenPart + "\r\nEND R\r\n");
    EXPECT_FALSE(t.model.MakeupLoadAborted);
    EXPECT_EQ(ListCodes(Rule("R")->thenLines), c.thenCodes);
  }
}

TEST_F(MakeupReader, CountsAreHeldBetweenZeroAnd155) {
  // A count is stored as 100 + count in one byte, so 155 is the largest that fits. 156 and 100000
  // are held at 255, and -1 at 100.
  const std::vector<std::pair<std::string, uint8_t>> cases = {
      {"0", 100}, {"155", 255}, {"156", 255}, {"100000", 255}, {"-1", 100}, {"+7", 107}};
  for (const auto& [count, stored] : cases) {
    t.model.Release();
    ReadMakeupText("R  \r\nA:  COUNT +syllabic(*)(-1) > " + count +
                   "\r\n1:  -cons(*) \r\nEND R\r\n");
    EXPECT_FALSE(t.model.MakeupLoadAborted) << count;
    EXPECT_EQ(ListCodes(Rule("R")->ifLines).back(), stored) << count;
  }
}

TEST_F(MakeupReader, AConstantTypeLineKeepsAllItsItems) {
  std::string items;
  for (int i = 0; i < 40; ++i)
    items += (i % 2 ? "-cons(*+" : "+voice(*+") + std::to_string(i) + ") ";
  ReadMakeupText("R  \r\nA:  " + items + "\r\n1:  -cons(*) \r\nEND R\r\n");
  ASSERT_FALSE(t.model.MakeupLoadAborted);
  // The label and the line type take 2 codes, and an item takes 4: sign, feature, 74 and offset.
  // That makes 162.
  EXPECT_EQ(ListCodes(Rule("R")->ifLines).size(), 2u + 40u * 4u);
}

TEST_F(MakeupReader, ANameOf300CharactersKeeps255AndStillMatchesItsEnd) {
  const std::string name(300, 'N');
  // The name after END has to be cut to 255 in the same way, or it would not match and would bring
  // up the caution.
  ReadMakeupText(name + "  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND " + name + "\r\n");
  EXPECT_FALSE(t.model.MakeupLoadAborted);
  EXPECT_EQ(RuleNames(), std::vector<std::string>{std::string(255, 'N')});
  EXPECT_EQ(t.keys.ScreensAtKeys().size(), 0u);
}

TEST_F(MakeupReader, MoreThan255RulesAllLoadInOrderAndNumbered) {
  std::string makeup;
  for (int i = 0; i < 300; ++i) {
    char name[8];
    // Names run from R299 down to R000, so finding them upwards in the list shows that it is
    // ordered by name and not by reading.
    std::snprintf(name, sizeof name, "R%03d", 299 - i);
    makeup +=
        std::string(name) + "  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND " + name + "\r\n\r\n";
  }
  ReadMakeupText(makeup);
  EXPECT_EQ(t.model.RuleCount, 300u);
  uint32_t n = 0;
  for (const RuleRecord* r = t.model.RuleList; r != nullptr; r = r->next) {
    char name[8];
    std::snprintf(name, sizeof name, "R%03u", n);
    EXPECT_EQ(r->name.view(), name);
    // The names count from 0 and the rule numbers from 1, hence the increment before the
    // comparison.
    EXPECT_EQ(r->number, ++n);
  }
}

// Faulty files: none may crash or hang; each keeps what was read before the fault.
TEST_F(MakeupReader, FaultyFilesKeepWhatWasReadBeforeTheFault) {
  struct Case {
    const char* what;
    std::string makeup;
    int messages;
    bool fatal;
    std::vector<std::string> rules;
  };
  const std::string good = "R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND R\r\n";
  // A file that ends at a THEN-line or just after its label gives a rule without a message; one
  // that ends before the THEN part, or inside a location, stops the load but leaves R in the list.
  // In the NUL case, \0001 is a NUL followed by the digit 1, as an octal escape takes three digits
  // at most.
  const std::vector<Case> cases = {
      {"no line ends at all",
       "R A: +cons(*) 1: -cons(*) END R S A: +cons(*) 1: -cons(*) END S",
       0,
       false,
       {"R", "S"}},
      {"NUL bytes between words", "R\0\0A:\0+cons(*)\0001:\0-cons(*)\0END\0R"s, 0, false, {"R"}},
      {"a Ctrl-Z ends the file", good + "\x1A" + "S  \r\nA:  +cons(*) \r\n", 0, false, {"R"}},
      {"a remark that never closes", good + "\"S  \r\nA:  +cons(*) \r\n", 0, false, {"R"}},
      {"a remark that never closes inside a rule",
       "R\r\nA:  +cons(*) \"\r\n1:  -cons(*)",
       1,
       true,
       {"R"}},
      {"the file ends after a THEN-line", "R  \r\nA:  +cons(*) \r\n1:  -cons(*) ", 0, false, {"R"}},
      {"the file ends after a THEN label", "R  \r\nA:  +cons(*) \r\n1:", 0, false, {"R"}},
      {"the file ends inside a location", "R  \r\nA:  +cons(*) \r\n1:  SWAP (*) (", 1, true, {"R"}},
      {"the file ends after the name", "R", 1, true, {"R"}},
      {"END without the name", "R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND", 1, false, {"R"}},
      {"an unknown line type is taken for an Alpha-type line",
       good + "S\r\nA:  +cons(*) \r\n"
              "1:  FROB (*) \r\nEND S\r\n",
       4,
       true,
       {"R", "S"}},
      {"a file of punctuation only", std::string(5000, ')'), 0, false, {}},
      {"an empty file", "", 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.model.Release();
    const size_t before = t.keys.ScreensAtKeys().size();
    ReadMakeupText(c.makeup, c.messages);
    EXPECT_EQ(t.keys.ScreensAtKeys().size() - before, static_cast<size_t>(c.messages));
    EXPECT_EQ(t.model.MakeupLoadAborted, c.fatal);
    EXPECT_EQ(RuleNames(), c.rules);
  }
}

}  // namespace
}  // namespace kirvo::testing
