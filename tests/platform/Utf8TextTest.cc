// Word lists in UTF-8: which texts are read as UTF-8, and the letters they give in code page
// 437, composed from base letters and combining marks where they were typed so.
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8Text.h"

namespace kirvo {
namespace {

TEST(Utf8TextTest, OnlyValidUtf8ThatShowsItIsReadAsUtf8) {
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
      {"an encoded surrogate", "\xED\xA0\x80", false, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, false},
      {"a four-byte character", "\xF0\x9F\x98\x80", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Utf8Scan scan = ScanUtf8(c.text);
    EXPECT_EQ(scan.valid, c.valid);
    EXPECT_EQ(scan.ReadAsUtf8(), c.readAsUtf8);
  }
}

TEST(Utf8TextTest, AScanInBlocksSeesSequencesAcrossTheirEdges) {
  Utf8Scanner scanner;
  scanner.Scan("\xEF\xBB");
  scanner.Scan("\xBFl\xC3");
  scanner.Scan("\xBApum");
  const Utf8Scan scan = scanner.Finish();
  EXPECT_TRUE(scan.valid);
  EXPECT_TRUE(scan.byteOrderMark);
}

TEST(Utf8TextTest, WordsBecomeCodePage437Letters) {
  const struct {
    const char* utf8;
    const char* cp437;
    const char* unmapped;
  } cases[] = {
      {"l\xC3\xBApum", "l\xA3pum", ""},      // precomposed u acute
      {"lu\xCC\x81pum", "l\xA3pum", ""},     // u + combining acute
      {"Cn\xCC\x83o", "C\xA4o", ""},         // n + combining tilde
      {"pa\xCC\x80n", "p\x85n", ""},         // a + combining grave
      {"\xCE\xB1\xCE\xB2", "\xE0\xE1", ""},  // Greek alpha, beta drawn as sharp s
      {"a\tb", "a\tb", ""},                  // a tab belongs to the word
      {"\xCA\x83ip", "", "\xCA\x83"},        // esh: not in code page 437
      {"an\xCC\x81o", "a", "n\xCC\x81"},     // n acute does not compose
      {"\xCC\x81"
       "a",
       "", "\xCC\x81"},                                 // a mark with no letter before it
      {"x\xC9\x99\xCC\x83y", "x", "\xC9\x99\xCC\x83"},  // schwa with its tilde, whole
      {"a\xE2\x97\x98"
       "b",
       "a\x08"
       "b",
       ""},  // the glyph of a control code is it
      {"a\xE2\x97\x99"
       "b",
       "a", "\xE2\x97\x99"},  // but a word holds no line feed
      {"a\xE2\x99\xAA"
       "b",
       "a", "\xE2\x99\xAA"},  // nor a carriage return
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    const Cp437Word word = Utf8WordToCp437(c.utf8);
    EXPECT_EQ(word.text, c.cp437);
    EXPECT_EQ(word.unmapped, c.unmapped);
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
