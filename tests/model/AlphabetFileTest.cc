// NAME.ALF and the default alphabet: records in and out, and files that are not as they
// should be.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/AlphabetFile.h"
#include "support/RandomModel.h"

namespace kirvo::testing {
namespace {

// Builds one 80-byte record: a length byte and 8 bytes of name, then a length byte at offset 9 and
// 70 bytes of values. A negative length means the true one; any other is written as given, so that
// a test can make the length byte disagree with the text. Names must fit in 8 bytes and values in
// 70, or they run over what follows.
std::string Record(std::string_view name, std::string_view values, int nameLength = -1,
                   int valuesLength = -1) {
  std::string r(80, '\0');
  r[0] = static_cast<char>(nameLength < 0 ? name.size() : static_cast<size_t>(nameLength));
  r.replace(1, name.size(), name);
  r[9] = static_cast<char>(valuesLength < 0 ? values.size() : static_cast<size_t>(valuesLength));
  r.replace(10, values.size(), values);
  return r;
}

// The first record is the letter row and the others are features, so n records describe n - 1
// features. The three values match the three letters "abc".
std::string Records(int n) {
  std::string file = Record("LATIN", "abc");
  for (int i = 1; i < n; ++i) file += Record("f" + std::to_string(i), "+-#");
  return file;
}

class AlphabetFile : public ModelTest {
 protected:
  // Loads the file as the alphabet of catalogue entry 2, named LATIN.
  void Load(const std::string& bytes, int keys = 0) {
    t.dir.Write("LATIN.ALF", bytes);
    t.catalogue.Entry(2).name = "LATIN";
    t.catalogue.Entry(2).hasAlphabet = true;
    t.catalogue.CurrentModel = 2;
    t.catalogue.ModelName = "LATIN";
    Keys(keys);
    LoadAlphabet(t.world, t.notices);
    // The keys given must be used up exactly, so a load expected to pass without a box, or to show
    // one, is held to that.
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
  }
  // Three signs are enough here, since the files these tests write have other letters and feature
  // names.
  bool IsDefault() const {
    return t.alphabet.featmax == 18 && t.alphabet.LetterCount() == 65 &&
           t.alphabet.FeatureName(18) == std::string_view("stress");
  }
};

TEST_F(AlphabetFile, TheDefaultAlphabet) {
  const Alphabet& a = t.alphabet;
  EXPECT_EQ(a.featmax, 18);
  EXPECT_EQ(a.LetterCount(), 65);
  EXPECT_EQ(a.LetterString[16], 'f');
  EXPECT_EQ(a.FeatureValues[1][16], '+');  // cons
  EXPECT_EQ(a.FeatureValues[2][16], '-');  // syllabic
  EXPECT_EQ(a.LetterString[64], ':');
  // The length sign, last of the 65 letters, is core plus for "long" and core minus for everything
  // else.
  for (int f = 1; f <= 18; ++f)
    EXPECT_EQ(a.FeatureValues[f][64], a.FeatureName(f) == std::string_view("long") ? '#' : '=')
        << a.FeatureName(f).view();
  // Rows past the last feature are not left empty: they have no name but a full 70 ordinary
  // minuses.
  for (int row = 19; row < kAlphabetRows; ++row) {
    EXPECT_TRUE(a.table[row].name.empty());
    EXPECT_EQ(a.table[row].values.view(), std::string(70, '-'));
    EXPECT_TRUE(a.FeatureName(row).empty());
  }
  // Numbers 0 and below name built-in features that have no row in the table. Row 0 of the table
  // is the letter row, and its name is the alphabet's, not "mark".
  EXPECT_EQ(a.FeatureName(-2), std::string_view("all"));
  EXPECT_EQ(a.FeatureName(-1), std::string_view("segment"));
  EXPECT_EQ(a.FeatureName(0), std::string_view("mark"));
  EXPECT_EQ(a.table[0].name, std::string_view("T"));
}

// No keys are scripted, as a model without an alphabet file is no error. Row 0 carries "(new)" and
// not the "FRESH" passed to ChooseNewModel.
TEST_F(AlphabetFile, ANewModelGetsTheDefaultAlphabetNamedAfterItsEntry) {
  ChooseNewModel("FRESH");
  LoadAlphabet(t.world, t.notices);

  EXPECT_TRUE(IsDefault());
  EXPECT_EQ(t.alphabet.table[0].name, std::string_view("(new)"));
}

// Only whole records count: 3 * 80 + 79 bytes hold three, which gives 2 features.
TEST_F(AlphabetFile, TheNumberOfRecordsGivesTheNumberOfFeatures) {
  const std::vector<std::pair<std::string, int>> cases = {
      {Records(1), 0},
      {Records(2), 1},
      {Records(24), 23},
      // A trailing part shorter than a record is no record.
      {Records(3) + std::string(79, 'x'), 2}};
  for (const auto& [file, featmax] : cases) {
    Load(file);
    EXPECT_EQ(t.alphabet.featmax, featmax);
    EXPECT_EQ(t.alphabet.LetterString.view(), "abc");
    // The cases share one alphabet, so the last, with 2 features, also shows that the names of the
    // 23 loaded before it are gone.
    EXPECT_TRUE(t.alphabet.FeatureName(featmax + 1).empty());
    if (featmax > 0) {
      EXPECT_EQ(t.alphabet.FeatureName(featmax), "f" + std::to_string(featmax));
    }
  }
}

TEST_F(AlphabetFile, AFileWithoutARecordGivesTheDefaultAlphabetAfterABox) {
  for (const std::string& file : {std::string(), std::string(79, '\x05')}) {
    // The fixture starts with the default alphabet, and the first pass leaves it there again.
    // Emptying it makes sure that what is found afterwards came from this load.
    t.alphabet = Alphabet{};
    Load(file, 1);
    EXPECT_TRUE(IsDefault());
    EXPECT_TRUE(ScreenMatches(t.keys.ScreensAtKeys().back(), R"(







                ┌──────────────────────────────────────────────┐
                │  Alphabet file "LATIN.ALF" holds no record.  │
                │  The default alphabet is used instead.       │
                │  (Press any key to continue.)                │
                └──────────────────────────────────────────────┘
)"));
    // After the key the box is taken away and the screen is as blank as before.
    EXPECT_TRUE(ScreenMatches(t.console.screen(), ""));
  }
}

// One record goes to the letters, so 23 features remain, and f24 to f29 are dropped.
TEST_F(AlphabetFile, MoreThan24RecordsKeepTheFirst24AfterABox) {
  Load(Records(30), 1);
  EXPECT_EQ(t.alphabet.featmax, 23);
  EXPECT_EQ(t.alphabet.FeatureName(23), std::string_view("f23"));
  EXPECT_NE(t.keys.ScreensAtKeys().back().Text().find("has more than 24 records."),
            std::string::npos);
}

// Lengths of 200 and 71 exceed the 70 bytes of values, and 9 exceeds the 8 of a name. Each is held
// to its field, so the letter row counts 70 characters although only "abc" was written, the rest
// being zero bytes. A single key answers for all three wrong lengths.
TEST_F(AlphabetFile, ALengthByteAboveItsFieldTakesTheWholeFieldAfterABox) {
  Load(Record("LATIN", "abc", 5, 200) + Record("longname", std::string(70, '+'), 9, 71), 1);
  EXPECT_EQ(t.alphabet.LetterString.size(), 70u);
  EXPECT_EQ(t.alphabet.FeatureName(1), std::string_view("longname"));
  EXPECT_EQ(t.alphabet.FeatureValues[1].view(), std::string(70, '+'));
  EXPECT_NE(t.keys.ScreensAtKeys().back().Text().find("longer than its field"), std::string::npos);
}

TEST_F(AlphabetFile, AFileGoneSinceTheScanGivesTheDefaultAlphabetAfterABox) {
  t.catalogue.Entry(2).name = "GONE";
  // The entry promises a file that was never written, which is how a file deleted after the
  // catalogue was read looks to the loader.
  t.catalogue.Entry(2).hasAlphabet = true;
  t.catalogue.CurrentModel = 2;
  t.catalogue.ModelName = "GONE";
  t.alphabet = Alphabet{};
  Keys(1);
  LoadAlphabet(t.world, t.notices);
  EXPECT_TRUE(IsDefault());
  const std::string screen = t.keys.ScreensAtKeys().back().Text();
  EXPECT_NE(screen.find("File \"GONE.ALF\":"), std::string::npos);
  EXPECT_NE(screen.find("file not found"), std::string::npos);
  EXPECT_NE(screen.find("The default alphabet is used instead."), std::string::npos);
}

TEST_F(AlphabetFile, WritesOneRecordPerRowNamedAfterTheModel) {
  t.catalogue.ModelName = "SAVED";
  // Cleared first, so that the flag found set afterwards was set by the write.
  t.session.RescanModels = false;
  ASSERT_FALSE(WriteAlphabetFile(t.world));
  EXPECT_TRUE(t.session.RescanModels);
  const std::string file = t.dir.Read("SAVED.ALF");
  // One letter row and 18 features; the unused rows of the table are not written.
  ASSERT_EQ(file.size(), 19u * 80u);
  EXPECT_EQ(file.substr(0, 6), std::string("\x05SAVED"));
  EXPECT_EQ(file[9], 65);
  // The literal is split because a hex escape takes in every hex digit after it, and the "c" of
  // "cons" is one.
  EXPECT_EQ(file.substr(80, 5), std::string("\x04"
                                            "cons"));
}

// The shape allows no features and no letters, so near-empty alphabets take part as well. The seed
// is printed on a mismatch and is enough to repeat the case.
TEST(AlphabetRoundTrip, WrittenAndReadBackGivesTheSameTables) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    Rng rng(seed);
    Alphabet written;
    RandomModelShape shape;
    shape.minFeatures = 0;
    shape.minLetters = 0;
    RandomAlphabet(rng, written, shape);
    Alphabet read;
    ParseAlphabetRecords(AlphabetRecords(written, "M" + std::to_string(seed)), read);
    // Has to stop the test on a mismatch, since the loop below goes through the rows of both
    // alphabets by this one count.
    ASSERT_EQ(read.featmax, written.featmax) << seed;
    EXPECT_EQ(read.table[0].name.view(), "M" + std::to_string(seed));
    EXPECT_EQ(read.table[0].values.view(), written.LetterString.view()) << seed;
    for (int f = 1; f <= written.featmax; ++f) {
      EXPECT_EQ(read.table[f].name, written.table[f].name) << seed;
      EXPECT_EQ(read.table[f].values, written.table[f].values) << seed;
    }
  }
}

}  // namespace
}  // namespace kirvo::testing
