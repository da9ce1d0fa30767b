// Word lists typed in UTF-8: read into the alphabet's code page 437 letters, base letters with
// combining marks composed, characters code page 437 lacks and lines that are not UTF-8 set
// aside with a caution that names them and shows the word as written, and the result files
// written back in UTF-8; a code page 437 list is read as ever.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunFixture.h"

namespace kirvo::testing {
namespace {

class Utf8ListTest : public RunTest {};

// DROP_A over lists of "pé pé" and "pa p" spelled in every way a list may come.
TEST_F(Utf8ListTest, EachSpellingOfAListGivesItsVerdictsAndFiles) {
  Phonological(DropA());
  const struct {
    const char* what;
    std::string list;
    int answers;  // keys for cautions and the closing box
    const char* good;
    const char* bad;
  } cases[] = {
      {"precomposed", "p\xC3\xA9 p\xC3\xA9\r\npa p\r\n", 1, "p\xC3\xA9 > p\xC3\xA9\r\npa > p\r\n",
       ""},
      {"decomposed", "pe\xCC\x81 pe\xCC\x81\r\npa p\r\n", 1, "p\xC3\xA9 > p\xC3\xA9\r\npa > p\r\n",
       ""},
      {"byte order mark, ASCII only", "\xEF\xBB\xBFpa p\r\n", 1, "pa > p\r\n", ""},
      {"code page 437, as it always was", "p\x82 p\x82\r\npa p\r\n", 1,
       "p\x82 > p\x82\r\npa > p\r\n", ""},
      {"invalid UTF-8 is code page 437", "p\x82\x82 p\x82\x82\r\n", 1, "p\x82\x82 > p\x82\x82\r\n",
       ""},
      {"a line that is not UTF-8 among UTF-8 lines", "p\xC3\xA9 p\xC3\xA9\r\npa\xA3 p\r\npa p\r\n",
       2, "p\xC3\xA9 > p\xC3\xA9\r\npa > p\r\n", ""},
      {"a character code page 437 lacks", "p\xCA\x83 pa\r\npa p\r\n", 2, "pa > p\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Answers(c.answers);
    PairBatch(c.list);
    EXPECT_EQ(File("GOOD.OUT"), c.good);
    EXPECT_EQ(File("BAD.OUT"), c.bad);
  }
}

// Lines of text, as a command writes them.
class CollectedLines : public MessageLines {
 public:
  void Line(std::string_view utf8) override { lines.emplace_back(utf8); }
  std::vector<std::string> lines;
};

// The word as the list spells it, and what is wrong with it: the character code page 437
// lacks, whole, or the line that is not UTF-8.
const struct CautionCase {
  const char* what;
  std::string list;
  const char* line;     // the caution without a screen, from the etymon on
  const char* etymon;   // on the screen, in the box's first row
  const char* problem;  // its second row
} kCautionCases[] = {
    {"a character code page 437 lacks", "ka\xC5\x8B ka\xC5\x8B\r\n",
     "ka\xC5\x8B\" or its reflex holds U+014B, which code page 437 lacks, in line 1, entry 1.",
     "ka?", "holds U+014B, which code page 437 lacks,"},
    {"a letter with a second acute", "pa p\r\nlu\xCC\x81\xCC\x81pum lobo\r\n",
     "lu\xCC\x81\xCC\x81pum\" or its reflex holds U+0075 U+0301 U+0301, which code page 437 "
     "lacks, in line 2, entry 2.",
     "l?pum", "holds U+0075 U+0301 U+0301, which code page 437 lacks,"},
    {"bytes that are not UTF-8", "p\xC3\xA9 p\xC3\xA9\r\n\r\npa\xFF p\r\n",
     "pa\xEF\xBF\xBD\" or its reflex is not UTF-8 text, as the rest of the list is, in line 3, "
     "entry 2.",
     "pa?", "is not UTF-8 text, as the rest of the list is,"},
    {"bytes that are not UTF-8 after a character code page 437 lacks",
     "p\xC3\xA9 p\r\nka\xC5\x8B\xFF ka\r\n",
     "ka\xC5\x8B\xEF\xBF\xBD\" or its reflex is not UTF-8 text, as the rest of the list is, in "
     "line 2, entry 2.",
     "ka??", "is not UTF-8 text, as the rest of the list is,"},
    {"lines that end in carriage returns alone", "pa p\rp\xC3\xA9 p\r\r\nka\xC5\x8B ka\r",
     "ka\xC5\x8B\" or its reflex holds U+014B, which code page 437 lacks, in line 4, entry 3.",
     "ka?", "holds U+014B, which code page 437 lacks,"},
    {"a tab in a code page 437 list", "p\ta pa\r\n",
     "p<Tab>a\" or its reflex contains letters that are not in the Alphabet.", "p<Tab>a",
     "contains letters that are not in the Alphabet."},
    {"a tab in a UTF-8 list", "p\xC3\xA9\ta pa\r\n",
     "p\xC3\xA9<Tab>a\" or its reflex contains letters that are not in the Alphabet.",
     "p\xC3\xA9<Tab>a", "contains letters that are not in the Alphabet."},
    {"a letter of code page 437 the alphabet lacks", "p\x9E pa\r\n",
     "p\xE2\x82\xA7\" or its reflex contains letters that are not in the Alphabet.",
     "p\xE2\x82\xA7", "contains letters that are not in the Alphabet."},
};

TEST_F(Utf8ListTest, ACautionShowsTheEtymonAsTheListSpellsIt) {
  for (const CautionCase& c : kCautionCases) {
    SCOPED_TRACE(c.what);
    CollectedLines lines;
    w.world.messageLines = &lines;
    Answers(1);
    PairBatch(c.list);
    ASSERT_EQ(lines.lines.size(), 1u);
    EXPECT_EQ(lines.lines[0], std::string("CAUTION:  Etymon \"") + c.line +
                                  "  The word will be ignored on this run.");
  }
}

// The row of the caution box's top on the screen.
int CautionTop(const Screen& s) {
  for (int row = 1; row <= Screen::kRows; ++row)
    if (s.At(1, row).ch == 0xDA) return row;  // ┌
  return 0;
}

// The box shows what the screen can: "?" for a character it lacks or bytes that are not UTF-8,
// and it is as wide as its longest line.
TEST_F(Utf8ListTest, ACautionBoxShowsTheEtymonAsTheScreenCan) {
  for (const CautionCase& c : kCautionCases) {
    SCOPED_TRACE(c.what);
    Answers(2);
    PairBatch(c.list);
    const Screen& s = w.keys.ScreensAtKeys().at(w.keys.ScreensAtKeys().size() - 2);
    const int top = CautionTop(s);
    ASSERT_GT(top, 0) << s.Text();
    EXPECT_EQ(s.RowText(top + 1).substr(0, s.RowText(top + 1).find("\" or its reflex")),
              std::string("│  CAUTION:  Etymon \"") + c.etymon);
    const std::string problem = s.RowText(top + 2);
    EXPECT_EQ(problem.substr(0, problem.find_last_not_of(" │") + 1),
              std::string("│  ") + c.problem);
    EXPECT_TRUE(problem.substr(0, problem.find_last_not_of(' ') + 1).ends_with("  │")) << problem;
    int right = 1;
    while (right < Screen::kColumns && s.At(right, top).ch != 0xBF) ++right;             // ┐
    for (int row = top + 1; row <= Screen::kRows && s.At(1, row - 1).ch != 0xC0; ++row)  // to └
      EXPECT_TRUE(s.At(right, row).ch == 0xB3 || s.At(right, row).ch == 0xD9) << s.RowText(row);
  }
}

// Through a character map the etymon is named in the characters the list has, not in the
// letters they stand for, and on the screen its letters draw as those characters.
TEST_F(Utf8ListTest, ACautionNamesMappedCharactersAsWritten) {
  w.alphabet.map.Set('$', "\xCA\x83");  // esh
  const std::string list =
      "\xCA\x83"
      "a \xCA\x83\xCA\x92\r\n";
  CollectedLines lines;
  w.world.messageLines = &lines;
  Answers(1);
  PairBatch(list);
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_NE(lines.lines[0].find("Etymon \"\xCA\x83"
                                "a\" or its reflex holds U+0292,"),
            std::string::npos)
      << lines.lines[0];
  w.world.messageLines = nullptr;
  Answers(2);
  PairBatch(list);
  const Screen& s = w.keys.ScreensAtKeys().at(w.keys.ScreensAtKeys().size() - 2);
  const int row = CautionTop(s) + 1;
  EXPECT_EQ(s.At(22, row).ch, '$') << s.Text();
  EXPECT_TRUE(s.At(22, row).letter);
}

TEST_F(Utf8ListTest, TheCautionNamesTheCharacterTheLineAndTheEntry) {
  Answers(2);
  PairBatch("pa p\r\n\r\np\xC3\xA1 p\xCA\x83\r\n");
  const Screen& caution = w.keys.ScreensAtKeys().at(0);
  std::string text = caution.Text();
  EXPECT_NE(text.find("│  holds U+0283, which code page 437 lacks,"), std::string::npos) << text;
  EXPECT_NE(text.find("│  in line 3, entry 2."), std::string::npos) << text;
  EXPECT_EQ(outcome.setAside, 1u);
}

// A Singleton Batch writes SINGLE.OUT and a Rule Trace TRACE.RUL in UTF-8 for a UTF-8 list.
TEST_F(Utf8ListTest, SingletonResultsAreWrittenInUtf8) {
  Phonological(DropA());
  Answers(1);
  SingletonBatch("p\xC3\xA9ta\r\n");
  EXPECT_NE(File("SINGLE.OUT").find("p\xC3\xA9t"), std::string::npos) << File("SINGLE.OUT");
  EXPECT_EQ(File("SINGLE.OUT").find('\x82'), std::string::npos);
}

// A map changes what the terminal draws for letters, never the screen the program keeps: the
// run's screen is the same with and without one, the cells' letter marks included.
TEST_F(Utf8ListTest, TheScreensOfARunAreTheSameWithAMap) {
  Phonological(DropA());
  for (int run = 0; run < 2; ++run) {  // the second as the one with the map: a run before it
    Answers(1);
    PairBatch("pa p\r\n");
  }
  const Screen without = w.keys.ScreensAtKeys().back();
  w.alphabet.map.Set('p', "\xCA\x83");
  Answers(1);
  PairBatch("pa p\r\n");
  // Row 25 says what changed since the run before: the words of the results now carry the
  // mapped characters, so they are not the last run's pairs.
  const Screen& with = w.keys.ScreensAtKeys().back();
  for (int row = 1; row < Screen::kRows; ++row)
    for (int column = 1; column <= Screen::kColumns; ++column)
      EXPECT_TRUE(with.At(column, row) == without.At(column, row)) << row << ", " << column;
  EXPECT_TRUE(without.At(2, 1).letter);  // the p of " pa > p"
}

}  // namespace
}  // namespace kirvo::testing
