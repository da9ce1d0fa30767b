// Word lists typed in UTF-8: read into the alphabet's code page 437 letters, base letters with
// combining marks composed, characters code page 437 lacks set aside with a caution that names
// them, and the result files written back in UTF-8; a code page 437 list is read as ever.
#include <gtest/gtest.h>

#include <string>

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
