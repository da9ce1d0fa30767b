// Word lists in UTF-8: which texts are read as UTF-8, and the letters they give in code page
// 437, composed from base letters and combining marks where they were typed so.
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8Text.h"

namespace kirvo {
namespace {

TEST(Utf8TextTest, TextThatIsMostlyUtf8IsReadAsUtf8) {
  const struct {
    const char* what;
    std::string text;
    bool valid, readAsUtf8;
  } cases[] = {
      {"plain ASCII stays as it is", "lupum lobo\r\n", true, false},
      {"a byte order mark", "\xEF\xBB\xBFlupum lobo\r\n", true, true},
      {"precomposed letters", "l\xC3\xBApum lobo\r\n", true, true},
      {"code page 437 bytes (\xA3 is u acute)", "l\xA3pum lobo\r\n", false, false},
      {"a sequence cut at the end", "lobo\xC3", false, false},
      {"an overlong form", "\xC0\xAF", false, false},
      {"an overlong form of three bytes", "\xE0\x80\xAF", false, false},
      {"an encoded surrogate", "\xED\xA0\x80", false, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, false},
      {"a four-byte character", "\xF0\x9F\x98\x80", true, true},
      {"one stray byte among UTF-8 letters",
       "l\xC3\xBApum lobo\r\np\xA3 p\r\nr\xC3\xB3tam r\xC3\xB3\x64\x61\r\n", false, true},
      {"code page 437 letters that happen to spell one character",
       "\xEB\x82\x82 x\r\np\x82 p\x82\r\n", false, false},
      {"as many bytes that are not UTF-8 as characters that are", "\xC3\xA9 \xA3", false, false},
      {"a byte order mark, whatever follows", "\xEF\xBB\xBFp\x82 p\x82", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Utf8Scan scan = ScanUtf8(c.text);
    EXPECT_EQ(scan.Valid(), c.valid);
    EXPECT_EQ(scan.ReadAsUtf8(), c.readAsUtf8);
  }
}

TEST(Utf8TextTest, AScanInBlocksSeesSequencesAcrossTheirEdges) {
  Utf8Scanner scanner;
  scanner.Scan("\xEF\xBB");
  scanner.Scan("\xBFl\xC3");
  scanner.Scan("\xBApum");
  const Utf8Scan scan = scanner.Finish();
  EXPECT_TRUE(scan.Valid());
  EXPECT_TRUE(scan.byteOrderMark);
}

TEST(Utf8TextTest, WordsBecomeCodePage437Letters) {
  const struct {
    const char* utf8;
    const char* cp437;
    const char* unmapped;
    std::size_t at;  // of the unmapped character
  } cases[] = {
      {"l\xC3\xBApum", "l\xA3pum", "", 0},                     // precomposed u acute
      {"lu\xCC\x81pum", "l\xA3pum", "", 0},                    // u + combining acute
      {"Cn\xCC\x83o", "C\xA4o", "", 0},                        // n + combining tilde
      {"pa\xCC\x80n", "p\x85n", "", 0},                        // a + combining grave
      {"\xCE\xB1\xCE\xB2", "\xE0\xE1", "", 0},                 // Greek alpha, beta drawn as sharp s
      {"a\tb", "a\tb", "", 0},                                 // a tab belongs to the word
      {"\xCA\x83ip", "", "\xCA\x83", 0},                       // esh: not in code page 437
      {"an\xCC\x81o", "a", "n\xCC\x81", 1},                    // n acute does not compose
      {"lu\xCC\x81\xCC\x81pum", "l", "u\xCC\x81\xCC\x81", 1},  // u acute has no second acute
      {"l\xC3\xBA\xCC\x81pum", "l", "\xC3\xBA\xCC\x81", 1},    // as typed, precomposed
      {"\xCC\x81"
       "a",
       "", "\xCC\x81", 0},                                 // a mark with no letter before it
      {"x\xC9\x99\xCC\x83y", "x", "\xC9\x99\xCC\x83", 1},  // schwa with its tilde, whole
      {"pa\xA3\xCC\x81", "pa", "\xA3", 2},                 // a byte that is no UTF-8 alone
      {"a\xE0\x80\x80", "a", "\xE0", 1},                   // an overlong form is none
      {"a\xEF\xBF\xBD", "a", "\xEF\xBF\xBD", 1},           // a U+FFFD typed as such
      {"a\xE2\x97\x98"
       "b",
       "a\x08"
       "b",
       "", 0},  // the glyph of a control code is it
      {"a\xE2\x97\x99"
       "b",
       "a", "\xE2\x97\x99", 1},  // but a word holds no line feed
      {"a\xE2\x99\xAA"
       "b",
       "a", "\xE2\x99\xAA", 1},  // nor a carriage return
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const Cp437Word word = Utf8WordToCp437(c.utf8);
    EXPECT_EQ(word.text, c.cp437);
    EXPECT_EQ(word.unmapped, c.unmapped);
    if (!word.Complete()) {
      EXPECT_EQ(word.unmappedAt, c.at);
    }
  }
}

TEST(Utf8TextTest, LettersGoBackToUtf8AsTheyWereTyped) {
  for (const char* utf8 : {"l\xC3\xBApum", "p\xC3\xA0n", "a\tb", "\xCE\xB1\xC3\x9F"}) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(Cp437TextToUtf8(Utf8WordToCp437(utf8).text), utf8);
  }
}

}  // namespace
}  // namespace kirvo
