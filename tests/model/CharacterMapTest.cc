// NAME.MAP: the lines a map is made of, each fault a line can have, and finding the letter of
// a mapped character in a word.
#include <gtest/gtest.h>

#include <string>

#include "model/CharacterMap.h"

namespace kirvo {
namespace {

// Letters of a small alphabet: a e S (sh) N (ng) and ê (136).
const std::string kLetters = "aeSN\x88";

TEST(CharacterMapTest, SoundLinesMakeTheMap) {
  const CharacterMapRead read = ReadCharacterMap(
      "\xEF\xBB\xBF# Spanish in IPA\r\n"
      "S    \xCA\x83\r\n"  // esh
      "\r\n"
      "78\t\xC5\x8B   # eng\r\n"  // N by its code
      "\xC3\xAA e\xCC\x9E\r\n",   // ê: e with a lowering mark
      kLetters);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(read.map.CharacterOf('S'), "\xCA\x83");
  EXPECT_EQ(read.map.CharacterOf('N'), "\xC5\x8B");
  EXPECT_EQ(read.map.CharacterOf(0x88), "e\xCC\x9E");
  EXPECT_EQ(read.map.CharacterOf('a'), "");
  EXPECT_EQ(read.map.LetterOf("\xCA\x83"), uint8_t{'S'});
}

TEST(CharacterMapTest, EachFaultyLineIsNamedAndLeftOut) {
  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"S", "needs a letter and the character it stands for"},
      {"x \xCA\x83", "names \"x\", which is no letter of the alphabet"},
      {"300 \xCA\x83", "names \"300\", which is no letter of the alphabet"},
      {"S \xCA\x83 \xCA\x92", "gives more than one character for the letter"},
      {"S \xE4\xB8\xAD",
       "maps to \"\xE4\xB8\xAD\", which is not one character a terminal shows in one column"},
      {"S \xCC\x81",
       "maps to \"\xCC\x81\", which is not one character a terminal shows in one column"},
      {"S \xFF", "is not UTF-8 text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const CharacterMapRead read = ReadCharacterMap(std::string("a \xC9\x90\n") + c.line, kLetters);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].line, 2);
    EXPECT_EQ(read.problems[0].text, c.problem);
    EXPECT_EQ(read.map.CharacterOf('a'), "\xC9\x90");  // the sound line is kept
    EXPECT_EQ(read.map.CharacterOf('S'), "");
  }
}

TEST(CharacterMapTest, ALetterOrACharacterMappedTwiceKeepsItsFirstLine) {
  const CharacterMapRead read = ReadCharacterMap("S \xCA\x83\nS \xCA\x92\nN \xCA\x83\n", kLetters);
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_EQ(read.problems[0].line, 2);
  EXPECT_EQ(read.problems[0].text, "maps \"S\" a second time");
  EXPECT_EQ(read.problems[1].line, 3);
  EXPECT_EQ(read.problems[1].text, "maps \"\xCA\x83\" to a second letter");
  EXPECT_EQ(read.map.CharacterOf('S'), "\xCA\x83");
}

// What a read gives, in short: each problem with its line, then each mapped letter.
std::string Summary(const CharacterMapRead& read) {
  std::string out;
  for (const MapProblem& p : read.problems) out += std::to_string(p.line) + ": " + p.text + "\n";
  for (int letter = 1; letter < 256; ++letter) {
    const std::string_view c = read.map.CharacterOf(static_cast<uint8_t>(letter));
    if (!c.empty()) out += std::string(1, static_cast<char>(letter)) + "=" + std::string(c) + " ";
  }
  return out;
}

// A letter no line names stands for its own character; a line that gives that character to
// another letter would make the two read as one, and is left out. The letter it named then
// stands for its own character in turn.
TEST(CharacterMapTest, ALineOntoALettersOwnCharacterIsLeftOut) {
  const std::string letters = "abjy\x82";  // a b j y é
  const struct {
    const char* what;
    const char* text;
    const char* summary;
  } cases[] = {
      {"the character of a letter no line names", "a b\n",
       "1: maps to \"b\", which the letter \"b\" stands for\n"},
      {"a letter a line names is free", "y j\nj \xCA\xA4\n", "j=\xCA\xA4 y=j "},
      {"a letter given its own character", "b b\n", "b=b "},
      {"the character of no letter", "a q\n", "a=q "},
      {"the letter's character spelled with a mark", "a e\xCC\x81\n",
       "1: maps to \"e\xCC\x81\", which the letter \"\xC3\xA9\" stands for\n"},
      {"a line left out frees nothing, and takes back its letter's character",
       "a b\nb y\ny j\nj \xCA\xA4 \xCA\x92\n",
       "1: maps to \"b\", which the letter \"b\" stands for\n"
       "2: maps to \"y\", which the letter \"y\" stands for\n"
       "3: maps to \"j\", which the letter \"j\" stands for\n"
       "4: gives more than one character for the letter\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Summary(ReadCharacterMap(c.text, letters)), c.summary);
  }
}

// As in every file read line by line, a line ends at a carriage return, a line feed or both,
// and a Ctrl-Z ends the text.
TEST(CharacterMapTest, LinesEndAtEitherLineEndOrBoth) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const std::string e = end;
    const std::string text = "# esh and eng" + e + "S \xCA\x83" + e + e + "x \xCA\x92" + e +
                             "N \xC5\x8B" + e + "\x1A" + "a \xC9\x90" + e;
    EXPECT_EQ(Summary(ReadCharacterMap(text, kLetters)),
              "4: names \"x\", which is no letter of the alphabet\nN=\xC5\x8B S=\xCA\x83 ");
  }
}

// A line shown on the screen keeps what code page 437 can hold and marks the rest.
TEST(CharacterMapTest, ALineForTheScreenWithoutAMap) {
  const CharacterMap none;
  EXPECT_EQ(none.LineToLetters("l\xC3\xBApum > lobo"), "l\xA3pum > lobo");
  EXPECT_EQ(none.LineToLetters("\xCA\x83ip > \xCA\x83i"), "?ip > ?i");
  EXPECT_EQ(none.LineToLetters("an\xCC\x81o e\xCC\x81"), "a?o \x82");
  EXPECT_EQ(none.LineToLetters("l\xC3\xBA \xBA!"), "l\xA3 ?!");  // a byte that is not UTF-8
}

// In a word the longest mapped character wins, and only where a character ends: "e" with its
// mark is ê, "e" alone is e, and "e" before another mark is no mapped character at all.
TEST(CharacterMapTest, TheLetterAtTheStartOfAWord) {
  CharacterMap map;
  map.Set('e', "e");
  map.Set(0x88, "e\xCC\x9E");
  EXPECT_EQ(map.LetterAt("e\xCC\x9Ex"), (std::pair<uint8_t, std::size_t>{0x88, 3}));
  EXPECT_EQ(map.LetterAt("ex"), (std::pair<uint8_t, std::size_t>{'e', 1}));
  EXPECT_FALSE(map.LetterAt("e\xCC\x81"));
  EXPECT_FALSE(map.LetterAt("x"));
}

// Words in and out through the map: mapped characters first, the rest as code page 437 has
// them; a file's line for the screen marks what neither has.
TEST(CharacterMapTest, WordsAndLinesThroughTheMap) {
  CharacterMap map;
  map.Set('S', "\xCA\x83");    // esh
  map.Set(0x88, "e\xCC\x9E");  // ê for e with a lowering mark
  const Cp437Word word = map.WordToLetters(
      "\xCA\x83"
      "e\xCC\x9E"
      "\xC3\xA9");
  EXPECT_EQ(word.text, "S\x88\x82");
  EXPECT_TRUE(word.Complete());
  EXPECT_EQ(map.WordToLetters("a\xCA\x92").unmapped, "\xCA\x92");  // ezh: unmapped
  EXPECT_EQ(map.LettersToUtf8("Sa\x88"),
            "\xCA\x83"
            "ae\xCC\x9E");
  EXPECT_EQ(map.LineToLetters("\xCA\x83"
                              "a > \xCA\x92"
                              "a"),
            "Sa > ?a");
}

}  // namespace
}  // namespace kirvo
