// The word lists of the batch runs: what a word is, how pairs are formed, what is set aside.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/InputWords.h"
#include "platform/DiskDirectory.h"

namespace kirvo::testing {
namespace {

using namespace std::string_literals;

// Spells each entry as number, colon and etymon, then in pair mode a slash and the reflex, with !
// after a word noted as foreign. A pair without its reflex ends in a bare slash, as in 3:ka/.
std::string Entries(std::string_view text, bool pairMode, const LetterSet* letters = nullptr) {
  TextSource source(text);
  WordListReader reader(source, pairMode, letters);
  std::string out;
  // One entry serves all the calls, so Next must leave no reflex over from the pair before: after
  // 2:mi/mi the lone ka has to come back with an empty one.
  ListEntry e;
  while (reader.Next(e)) {
    out += std::to_string(e.number) + ":" + e.etymon.text.str();
    if (e.etymon.foreign) out += "!";
    if (pairMode) out += "/" + e.reflex.text.str() + (e.reflex.foreign ? "!" : "");
    out += " ";
  }
  return out;
}

TEST(InputWords, WordsAreRunsOfAnythingButBlanksAndLineEnds) {
  struct Case {
    const char* what;
    std::string text;
    bool pairMode;
    std::string entries;
  };
  // The s suffix keeps what follows the NUL: as plain literals, both the list and the expected
  // entries would end at \0 and the case would test only half of itself.
  const std::vector<Case> cases = {
      {"one to a line", "pata\r\nmi\r\n", false, "1:pata 2:mi "},
      {"the last word needs no line end", "pata\r\nmi", false, "1:pata 2:mi "},
      {"any run of separators", "\r\n  pata \r\r\n\n  mi  ", false, "1:pata 2:mi "},
      {"tabs, NUL and control bytes belong to words", "a\tb c\0d e\x07"s, false,
       "1:a\tb 2:c\0d 3:e\x07 "s},
      {"a Ctrl-Z ends the list, even inside a word", "pata mi\x1Ak ta", false, "1:pata 2:mi "},
      {"pairs across line ends", "pata pt mi\r\nmi ka\r\n", true, "1:pata/pt 2:mi/mi 3:ka/ "},
      {"nothing but separators", " \r\n\r\n ", true, ""},
      {"nothing at all", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Entries(c.text, c.pairMode), c.entries);
  }
}

TEST(InputWords, ForeignBytesAreNotedAgainstTheLetters) {
  const LetterSet letters("pat");
  EXPECT_EQ(Entries("pat tap\r\npax ta\r\npa t\x01", true, &letters),
            "1:pat/tap 2:pax!/ta 3:pa/t\x01! ");
}

TEST(InputWords, AHugeWordKeepsOnlyItsFirstBytesAndItsLength) {
  ScratchDir dir;
  const std::size_t kHuge = 10u << 20;
  std::string text(kHuge, 'p');
  text += "\r\npata\r\n";
  dir.Write("T.SNG", text);
  DiskDirectory directory(dir.Path());
  FileResult<InputFile> file = directory.Open("T.SNG");
  ASSERT_TRUE(file);
  TextSource source(*file);
  const LetterSet letters("pat");
  WordListReader reader(source, false, &letters);
  ListEntry e;
  ASSERT_TRUE(reader.Next(e));
  EXPECT_EQ(e.etymon.length, kHuge);
  EXPECT_EQ(e.etymon.text.str(), std::string(kKeptWordLength, 'p'));
  EXPECT_EQ(FaultOf(e), WordFault::kTooLong);
  // The unkept rest of the huge word has to be read past; if it were not, its remaining p's would
  // come back as the second entry instead of pata.
  ASSERT_TRUE(reader.Next(e));
  EXPECT_EQ(e.etymon.text.str(), "pata");
  EXPECT_EQ(FaultOf(e), WordFault::kNone);
  EXPECT_FALSE(reader.Next(e));
}

TEST(InputWords, TheFileIsReadInBlocksWithoutAWordNoticingTheSeams) {
  // The file is read ahead in blocks of 64 KiB; the words, separators and Ctrl-Z of a short
  // tail land on the seam at each of their bytes in turn.
  const std::size_t kBlock = 1 << 16;
  const std::string tail = "pata\r\nmi ka\x1Ata";
  const LetterSet letters("pat");
  ScratchDir dir;
  DiskDirectory directory(dir.Path());
  // Shift 0 starts the tail right on the seam; shift 14, the tail's full size, ends the file
  // exactly there, so the block is full and nothing follows it.
  for (std::size_t shift = 0; shift <= tail.size(); ++shift) {
    SCOPED_TRACE(shift);
    const std::string text = std::string(kBlock - shift, ' ') + tail;
    dir.Write("T.PAR", text);
    FileResult<InputFile> file = directory.Open("T.PAR");
    ASSERT_TRUE(file);
    TextSource source(*file);
    WordListReader reader(source, true, &letters);
    std::string out;
    ListEntry e;
    while (reader.Next(e))
      out += e.etymon.text.str() + (e.etymon.foreign ? "!" : "") + "/" + e.reflex.text.str() +
             (e.reflex.foreign ? "!" : "") + " ";
    // i and k are not among the letters, hence the two marks. The Ctrl-Z closes ka and ends the
    // list, so ka has no reflex and the ta behind it must not appear.
    EXPECT_EQ(out, "pata/mi! ka!/ ");
  }
}

TEST(InputWords, LengthIsJudgedBeforeLetters) {
  struct Case {
    std::string etymon, reflex;
    WordFault fault;
  };
  // 30 letters are still accepted on either side, 31 are not. The px row has both faults, and the
  // reflex's length wins over the etymon's foreign x, so both lengths count before any letter
  // does.
  const std::vector<Case> cases = {
      {std::string(30, 'p'), std::string(30, 't'), WordFault::kNone},
      {std::string(31, 'p'), "ta", WordFault::kTooLong},
      {"pa", std::string(31, 't'), WordFault::kTooLong},
      {"px", std::string(31, 't'), WordFault::kTooLong},
      {"pa", "tx", WordFault::kForeignLetters},
      {"xa", "", WordFault::kForeignLetters},
  };
  const LetterSet letters("pat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.etymon + " " + c.reflex);
    const std::string text = c.etymon + " " + c.reflex;
    TextSource source(text);
    WordListReader reader(source, true, &letters);
    ListEntry e;
    ASSERT_TRUE(reader.Next(e));
    EXPECT_EQ(FaultOf(e), c.fault);
  }
}

class CautionTest : public RunTest {};

// The frame is 52 columns wide and grows with a longer etymon, up to the screen's edge,
// where the etymon is cut: every row of the box ends at the same column.
TEST_F(CautionTest, TheFrameStaysStraightWhateverTheEtymon) {
  struct Case {
    std::size_t length;
    std::size_t shown;  // letters of the etymon shown
    int width;          // of the box, frame included
  };
  // Up to 15 letters fit the least width; each further letter adds a column, so 31 give 52 + 16 =
  // 68, and 43 reach 80, where longer etyma are cut.
  for (const Case& c : std::vector<Case>{
           {1, 1, 52}, {15, 15, 52}, {16, 16, 53}, {31, 31, 68}, {43, 43, 80}, {200, 43, 80}}) {
    SCOPED_TRACE(c.length);
    w.console.ClearWindow();
    ListEntry entry;
    entry.etymon.text = std::string(c.length, 'p');
    entry.etymon.length = c.length;
    Answers(1);
    ShowWordCaution(w.world, entry, WordFault::kTooLong);
    const Screen& s = w.keys.ScreensAtKeys().back();
    const std::string line = s.RowText(2);
    EXPECT_EQ(line.substr(0, line.find("\" or its reflex")),
              "│  CAUTION:  Etymon \"" + std::string(c.shown, 'p'));
    for (int row = 1; row <= 6; ++row) {
      SCOPED_TRACE(row);
      // The right edge in code page 437: 0xB3 is the side, 0xBF the upper corner and 0xD9 the
      // lower one.
      const uint8_t right = s.At(c.width, row).ch;
      EXPECT_TRUE(right == 0xB3 || right == 0xBF || right == 0xD9) << s.RowText(row);
      if (c.width < Screen::kColumns) {
        EXPECT_EQ(s.At(c.width + 1, row).ch, ' ');
      }
    }
  }
}

}  // namespace
}  // namespace kirvo::testing
