// Every loading check of the makeup reader: its text and screen form, whether it stops
// loading, and what the rule holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelTestSupport.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

using namespace kirvo::literals;

// A kBox message is a framed window that covers part of the loading screen at a fixed place; a
// kPlain one is written among the progress lines, so its row depends on what was printed before.
enum class Form { kBox, kPlain };

// blankLines is the least height of the text area: ExpectedBox makes it larger when the text needs
// more rows. A kPlain message leaves blankLines and quitLine unused.
struct Message {
  Form form;
  int blankLines;  // of the box
  bool quitLine;
  std::vector<std::string> lines;
};

// One makeup text and what reading it must leave behind. The number of messages is also the number
// of keys queued for the load. ifCodes run from the last IF-line back to the first, since the list
// is built that way, while thenCodes run in file order.
struct CheckCase {
  const char* what;
  std::string makeup;
  std::vector<Message> messages;  // in the order shown, one key each
  // Compared with MakeupLoadAborted. Fatal does not mean that the rule is dropped: R stays in the
  // list in these cases too, at times with an empty part.
  bool fatal;
  std::vector<std::string> rules;           // RuleList afterwards
  std::vector<uint8_t> ifCodes, thenCodes;  // of rule R
};

Message Box(int blanks, bool quit, std::vector<std::string> lines) {
  return {Form::kBox, blanks, quit, std::move(lines)};
}
Message Plain(std::vector<std::string> lines) {
  return {Form::kPlain, 0, false, std::move(lines)};
}

// Sixty columns between two frame characters give 62, the width that ExpectMessage reads. The text
// is in code page 437, so bytes and columns are the same here.
std::string Framed(std::string_view text) {
  std::string s(text);
  s.resize(60, ' ');
  return std::string("│"_cp) + s + std::string("│"_cp);
}

// The text of a warning box, broken into the 57 columns of its window at the last blank
// that fits, so that no word is cut.
std::vector<std::string> BoxTextRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (std::string l : lines) {
    while (l.size() > 57) {
      // Searching from index 57 accepts a blank just after a full row of 57. For example, the
      // 59-character line about editing Makeup or Alphabet in check 7 breaks at index 52, which
      // leaves "model." for a second row. A longer line needs such a blank among its first 58
      // characters for the loop to shorten it.
      const std::size_t blank = l.rfind(' ', 57);
      rows.push_back(l.substr(0, blank));
      l = l.substr(blank + 1);
    }
    rows.push_back(l);
  }
  return rows;
}

// The box rows 5 and below as they must look: the frame, the text over it from column 4. A
// text longer than the box's blank lines gets as many blank lines as it needs.
std::vector<std::string> ExpectedBox(const Message& m) {
  std::string rule;
  for (int i = 0; i < 60; ++i) rule += "─"_cp;
  std::vector<std::string> rows = {std::string("┌"_cp) + rule + std::string("┐"_cp),
                                   Framed("  WARNING:")};
  const std::vector<std::string> text = BoxTextRows(m.lines);
  // Check 7 asks for 3 blank lines but has 4 rows of text after wrapping, so its box is one row
  // taller; a label message has 4 rows in 5 blank lines and leaves one empty.
  const int blanks = std::max(m.blankLines, static_cast<int>(text.size()));
  for (int i = 0; i < blanks; ++i) rows.push_back(Framed(""));
  if (m.quitLine) rows.push_back(Framed("  You must quit loading Makeup and edit the rule."));
  rows.push_back(Framed("  (Press any key to continue.)"));
  rows.push_back(std::string("└"_cp) + rule + std::string("┘"_cp));
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the characters written cover the frame's line; byte offsets, as the frame
    // character is one code page 437 byte.
    rows[2 + i].replace(3, text[i].size(), text[i]);
  }
  for (auto& r : rows) {
    // Conversion has to wait until the text is in place, because a frame character takes several
    // bytes in UTF-8 and the offsets used above would no longer be columns.
    r = Cp437ToUtf8(r);
    while (!r.empty() && r.back() == ' ') r.pop_back();
  }
  return rows;
}

void ExpectMessage(const Screen& s, const Message& m) {
  if (m.form == Form::kBox) {
    std::vector<std::string> want = ExpectedBox(m);
    for (size_t i = 0; i < want.size(); ++i)
      EXPECT_EQ(Cells(s, 5 + static_cast<int>(i), 1, 62), want[i]) << "row " << 5 + i;
    return;
  }
  // Plain lines are wrapped to 55 columns, the width of the window to the left of the memory box.
  // The first one is searched for from the top; row ends as 26 if it is nowhere.
  std::vector<std::string> want = Wrapped(m.lines, 55);
  int row = 1;
  while (row <= 25 && Cells(s, row, 1, 55) != want[0]) ++row;
  ASSERT_LE(row, 25) << "no line \"" << want[0] << "\" on\n" << s.Text();
  for (size_t i = 1; i < want.size(); ++i)
    EXPECT_EQ(Cells(s, row + static_cast<int>(i), 1, 55), want[i]);
}

std::string LongRemark(int n) {
  return "\"" + std::string(static_cast<size_t>(n), 'x') + "\"\r\n";
}

const std::string kR = "R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND R\r\n";
const std::string kS = "S  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND S\r\n";
const std::string kU = "U  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND U\r\n";
// The stored form of line A with +cons(*): 1 for the label A, 111 for a Constant-type line, 121
// for the plus sign, 31 for cons, and 74 with 60 for the focus. An offset is added to 60, so *+1
// ends in 61.
const std::vector<uint8_t> kIfCons = {1, 111, 121, 31, 74, 60};
const std::vector<uint8_t> kThenCons = {201, 111, 122, 31, 74, 60};

// Supplies the name and END lines, so a case spells out just the part with the fault. The parts
// must bring their own line ends.
std::string RuleR(std::string_view ifPart, std::string_view thenPart = "1:  -cons(*) \r\n") {
  return "R  \r\n" + std::string(ifPart) + std::string(thenPart) + "END R\r\n";
}

const std::vector<std::string> kQuitHint = {"(Be sure to make rule names be just one word,",
                                            "or use the underscore \"_\" to separate words.)"};

std::vector<std::string> ExpectedLabel(std::string first, std::string got) {
  std::vector<std::string> l = {first + " in rule \"R\",", "but got \"" + got + "\" instead."};
  l.insert(l.end(), kQuitHint.begin(), kQuitHint.end());
  return l;
}

class MakeupChecks : public ModelTest {};

TEST_F(MakeupChecks, EachCheckShowsItsMessageAndStoresWhatItShould) {
  // Some checks put a repeated code where the right one is wanting. In check 6, "B or C" would
  // store 142, 82, 143, but the bad conjunction gives 142 again in place of 82; check 8 repeats 60
  // in the same way, and check 9 repeats 113. Check 10 repeats nothing, so its line ends at 93,
  // one code short.
  const std::vector<CheckCase> cases = {
      {"1: remark of 71 characters between rules; the rule after it is still read",
       kR + LongRemark(71) + kS + kU,
       {Box(2, false, {"In rule \"R\",", "remark exceeds maximum allowable length."})},
       true,
       {"R", "S"},
       kIfCons,
       kThenCons},
      {"1: a remark of 70 characters is allowed",
       kR + LongRemark(70) + kS,
       {},
       false,
       {"R", "S"},
       kIfCons,
       kThenCons},
      {"2: the first line is labelled B",
       RuleR("B:  +cons(*) \r\n"),
       {Box(5, true, ExpectedLabel("Expected label \"A\" or \"1\"", "B"))},
       true,
       {"R"},
       {},
       {}},
      {"2: IF-lines followed directly by END",
       "R  \r\nA:  +cons(*) \r\nEND R\r\n",
       {Box(5, true, ExpectedLabel("Expected label \"B\" or \"1\"", "END"))},
       true,
       {"R"},
       kIfCons,
       {}},
      {"3: END names another rule",
       "R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND Q\r\n",
       {Plain({"CAUTION:  In file \"T.MAK\",", "\"END Q\" doesn't match rule-name \"R\".",
               "(Press any key to continue.)"})},
       false,
       {"R"},
       kIfCons,
       kThenCons},
      {"4: a location that is no location; the focus stands in for it",
       RuleR("A:  +cons(x) \r\n"),
       {Box(2, true, {"Invalid location expression \"X\"", "in rule \"R\""})},
       true,
       {"R"},
       kIfCons,
       kThenCons},
      {"4: twice in one rule, each with its own message",
       RuleR("A:  +cons(*y) -voice(q) \r\n"),
       {Box(2, true, {"Invalid location expression \"*Y\"", "in rule \"R\""}),
        Box(2, true, {"Invalid location expression \"Q\"", "in rule \"R\""})},
       true,
       {"R"},
       {1, 111, 121, 31, 74, 60, 122, 44, 74, 60},
       kThenCons},
      {"5: a feature the alphabet lacks; mark stands in for it",
       RuleR("A:  +foo(*) \r\n"),
       {Box(3, false,
            {"Feature name \"FOO\" in rule \"R\"", "is not found in Alphabet.",
             "Edit Alphabet or Makeup so they agree on feature names."})},
       true,
       {"R"},
       {1, 111, 121, 30, 74, 60},
       kThenCons},
      {"6: a conjunction that is none; the first label is stored again",
       RuleR("A:  B xor C\r\nB:  +cons(*) \r\nC:  -cons(*) \r\n"),
       {Box(3, false, {"Invalid conjunction", "in a Branching-type line of rule \"R\""})},
       false,
       {"R"},
       {3, 111, 122, 31, 74, 60, 2, 111, 121, 31, 74, 60, 1, 114, 142, 142, 143},
       kThenCons},
      {"7: INSERT of a letter the alphabet lacks; the letter is kept in its place",
       RuleR("A:  +cons(*) \r\n", "1:  INSERT  Q  (*) \r\n"),
       {Box(3, false,
            {"Rule \"R\" tries to INSert ->Q<-", "but this character is not found in the Alphabet.",
             "Edit Makeup or Alphabet before contintuing with this model."})},
       true,
       {"R"},
       kIfCons,
       {201, 115, 'Q', 74, 60}},
      {"8: an Alpha-type relation that is none; the code before it is stored again",
       RuleR("A:  voice(*) == voice(*+1) \r\n"),
       {Box(3, false,
            {"Expected \"=\" OR \"\\=\" in Alpha-type line of rule \"R\"",
             "(or +/- sign missing from Constant-type)."})},
       false,
       {"R"},
       {1, 112, 44, 74, 60, 60, 44, 74, 61},
       kThenCons},
      {"9: COUNT without its sign; the glosstype is stored again",
       RuleR("A:  COUNT =syllabic(*)(-1) > 1\r\n"),
       {Plain({"WARNING:  EXPECTED \"+\" OR \"-\" AFTER \"COUNT\" IN RULE \"R\"",
               "(Press any key to continue.)"})},
       false,
       {"R"},
       {1, 113, 113, 32, 74, 60, 73, 59, 93, 101},
       kThenCons},
      {"10: COUNT with no number; no count is stored",
       RuleR("A:  COUNT +syllabic(*)(-1) > x\r\n"),
       {Plain({"WARNING:  INVALID EXPR. AFTER <=> SIGN", "IN A COUNT-TYPE LINE OF RULE \"R\"",
               "(Press any key to continue.)"})},
       false,
       {"R"},
       {1, 113, 121, 32, 74, 60, 73, 59, 93},
       kThenCons},
      {"11: line B that no Branching-type line refers to",
       RuleR("A:  +cons(*) \r\nB:  -cons(*) \r\n"),
       {Box(2, true,
            {"Label \"B\" in rule \"R\"",
             "does not appear above Line B in a Branching-type line."})},
       true,
       {"R"},
       {2, 111, 122, 31, 74, 60, 1, 111, 121, 31, 74, 60},
       kThenCons},
      {"12: B or C with a line B but no line C: only C is reported",
       RuleR("A:  B or C\r\nB:  +cons(*) \r\n"),
       {Box(2, true,
            {"Label \"C\" in rule \"R\" appears in a",
             "Branching-type line, but not heading a line of its own."})},
       true,
       {"R"},
       {2, 111, 121, 31, 74, 60, 1, 114, 142, 82, 143},
       kThenCons},
      {"13: two rules of one name: the first stays, the second is read but not kept",
       kR + "R  \r\nA:  +voice(*) \r\n1:  -voice(*) \r\nEND R\r\n" + kS,
       {Plain({"WARNING:  RULE \"R\" DUPLICATED!"})},
       false,
       {"R", "S"},
       kIfCons,
       kThenCons},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The model is shared by the cases, so the rules of the last one must go first, or its R would
    // make the next R a duplicate.
    t.model.Release();
    // ScreensAtKeys collects over the whole test; the count taken here marks where this case's
    // screens begin.
    const size_t seenBefore = t.keys.ScreensAtKeys().size();
    ReadMakeupText(c.makeup, static_cast<int>(c.messages.size()));
    EXPECT_EQ(t.keys.KeysLeft(), 0u) << "fewer messages than expected";
    const auto& screens = t.keys.ScreensAtKeys();
    ASSERT_EQ(screens.size() - seenBefore, c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i)
      ExpectMessage(screens[seenBefore + i], c.messages[i]);
    EXPECT_EQ(t.model.MakeupLoadAborted, c.fatal);
    EXPECT_EQ(RuleNames(), c.rules);
    ASSERT_NE(Rule("R"), nullptr);
    EXPECT_EQ(ListCodes(Rule("R")->ifLines), c.ifCodes);
    EXPECT_EQ(ListCodes(Rule("R")->thenLines), c.thenCodes);
    EXPECT_EQ(t.model.RuleCount, c.rules.size());
    // A plain message is found by the first matching line from the top, so text left from this
    // case could be taken for the next one's.
    t.console.ClearWindow();
  }
}

TEST_F(MakeupChecks, TheWarningBoxWithTheQuitLineLooksExactlySo) {
  ReadMakeupText(RuleR("B:  +cons(*) \r\n"), 1);
  Screen s = t.keys.ScreensAtKeys().back();
  // The Memory box's figure is whatever the system has free; only its frame is fixed.
  ASSERT_TRUE(Cells(s, 9, 63, 79).starts_with("mory = "));
  // The warning box reaches to column 62 and covers the memory box's first five columns, 58 to 62,
  // which is why the text there starts with "mory".
  for (int c = 69; c <= 78; ++c) s.At(c, 9).ch = ' ';
  EXPECT_TRUE(ScreenMatches(s, R"(Loading Rule "R"



┌────────────────────────────────────────────────────────────┐
│  WARNING:                                                  │
│  Expected label "A" or "1" in rule "R",                    │
│  but got "B" instead.                                      │────────────────┐
│  (Be sure to make rule names be just one word,             │mory =          │
│  or use the underscore "_" to separate words.)             │────────────────┘
│                                                            │
│  You must quit loading Makeup and edit the rule.           │
│  (Press any key to continue.)                              │
└────────────────────────────────────────────────────────────┘
)"));
}

TEST_F(MakeupChecks, AfterAMessageTheLoadingScreenComesBackAndGoesOn) {
  ReadMakeupText("R  \r\nA:  +cons(*) \r\n1:  -cons(*) \r\nEND Q\r\n" + kS, 1);
  // This is the screen after the load has ended, not the one at the key press: S is printed on the
  // row below the caution, and the cursor waits in row 6.
  Screen s = t.console.screen();
  for (int c = 69; c <= 78; ++c) s.At(c, 9).ch = ' ';
  EXPECT_TRUE(ScreenMatches(s, R"(Loading Rule "R"
CAUTION:  In file "T.MAK",
"END Q" doesn't match rule-name "R".
(Press any key to continue.)
Loading Rule "S"


                                                         ┌────────────────────┐
                                                         │  Memory =          │
                                                         └────────────────────┘
)"));
  // The caution word blinks, bright white on a colour display.
  EXPECT_EQ(s.At(1, 2).attr & 0x8F, 0x8F);
  // The mask 0x8F above takes the blink bit and the foreground and leaves out the background.
  // Column 10 lies behind the eight characters of "CAUTION:" and must not blink, so the effect
  // ends with the word.
  EXPECT_EQ(s.At(10, 2).attr & 0x80, 0);
  EXPECT_EQ(t.console.WhereX(), 1);
  EXPECT_EQ(t.console.WhereY(), 6);
}

TEST_F(MakeupChecks, AFatalCheckInEveryRuleStillStopsAfterTheFirstRule) {
  std::string makeup;
  for (int i = 0; i < 1000; ++i)
    makeup += "R" + std::to_string(i) + "\r\nA:  +nofeature(*) \r\n1:  -cons(*) \r\nEND R" +
              std::to_string(i) + "\r\n";
  // One key is queued for 1000 faulty rules: the abort is acted on before R1 is read, so R0 is
  // kept and no second message asks for a key.
  ReadMakeupText(makeup, 1);
  EXPECT_TRUE(t.model.MakeupLoadAborted);
  EXPECT_EQ(RuleNames(), std::vector<std::string>{"R0"});
}

}  // namespace
}  // namespace kirvo::testing
