// The feature list: drawn as a whole screen, moved with scripted keys and letters.
#include <gtest/gtest.h>

#include <string>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/FeatureChooser.h"
#include "platform/Cp437.h"
#include "ui/Colours.h"

namespace kirvo {
namespace {

class FeatureChooserTest : public testing::RuleLineTest {
 protected:
  // Chooses from an empty screen, starting at the index; returns the index left.
  int Choose(int index, std::string_view keys) {
    NormalColours(t.world);
    t.console.ClearWindow();
    t.keys.Script(keys);
    ChooseFeature(t.world, index);
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    return index;
  }
  const Screen& AtKey(std::size_t n) const { return t.keys.ScreensAtKeys().at(n); }
  // An alphabet of n features named f1, f2 ...
  void Features(int n) {
    t.alphabet.featmax = n;
    for (int i = 1; i <= n; ++i) t.alphabet.FeatureName(i) = "f" + std::to_string(i);
  }
};

// Rows 2 to 22 hold the entries, each with its light cyan initial, "cons" highlighted after
// one Down from feature 1; ">>>" blinks.
std::string ListAttributes() {
  std::string map = "\n";
  for (int row = 2; row <= 22; ++row) {
    std::string cells(68, '.');
    if (row == 12) cells.replace(24, 4, "BBBB");
    map += cells + (row == 6 ? "HHHHHHHH" : "C") + "\n";
  }
  return map;
}

// The text of a screen row from a column on, trailing blanks removed.
std::string From(const Screen& s, int row, int column) {
  std::string bytes;
  for (int c = column; c <= Screen::kColumns; ++c) bytes += static_cast<char>(s.At(c, row).ch);
  while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
  return Cp437ToUtf8(bytes);
}

TEST_F(FeatureChooserTest, ThePromptAndTheListBesideIt) {
  EXPECT_EQ(Choose(1, "<Down><Enter>"), 2);
  const std::string list(66, ' ');
  EXPECT_TRUE(testing::ScreenMatches(
      AtKey(1),
      list + "╔══════════╗\n" + list + "║ all      ║\n" + list + "║ segment  ║\n" + list +
          "║ mark     ║\n" + list + "║ cons     ║\n" + list + "║ syllabic ║\n" + list +
          "║ obstr    ║\n" + list + "║ high     ║\n" + list + "║ low      ║\n" + list +
          "║ back     ║\n" +
          "                     ┌───────────────────────────────────┐        ║ round    ║\n"
          "                     │  >>> Press <↑>, <↓>, and <Enter>  │        ║ coronal  ║\n"
          "                     │      to choose feature from list. ├──>     ║ anterior ║\n"
          "                     └───────────────────────────────────┘        ║ distrib  ║\n" +
          list + "║ cont     ║\n" + list + "║ delrel   ║\n" + list + "║ strident ║\n" + list +
          "║ voice    ║\n" + list + "║ nasal    ║\n" + list + "║ tense    ║\n" + list +
          "║ long     ║\n" + list + "║ stress   ║\n" + list + "╚══════════╝\n",
      ListAttributes()));
  // Afterwards the list is gone and the prompt is left for the editor to draw over.
  EXPECT_EQ(From(t.console.screen(), 2, 60), "");
  EXPECT_EQ(t.console.Window(), TextWindow{});
}

TEST_F(FeatureChooserTest, EnterKeepsTheEntryEscGoesBack) {
  struct Case {
    const char* keys;
    int given, chosen;
  };
  const Case cases[] = {
      {"<Enter>", 14, 14},      {"<Down*3><Enter>", 1, 4},           {"<Down*3><Esc>", 1, 1},
      {"<Up><Enter>", -2, 18},  {"<Down><Enter>", 18, -2},           {"<End><Enter>", 1, 18},
      {"<PgUp><Enter>", 5, -2}, {"<Home><Down><Enter>", 5, -1},      {"<PgDn><Up><Enter>", 5, 17},
      {"v<Enter>", -2, 14},     {"<Left><Right><Ins><Enter>", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Choose(c.given, c.keys), c.chosen);
  }
}

TEST_F(FeatureChooserTest, ALetterFindsTheNextNameBelowThenFromTheTop) {
  // all, segment, mark, cons, syllabic, obstr, high, low, back, round, coronal, anterior,
  // distrib, cont, delrel, strident, voice, nasal, tense, long, stress.
  struct Case {
    int from;
    char letter;
    int to;
  };
  const Case cases[] = {
      {-2, 'S', -1}, {-1, 'S', 2}, {2, 's', 13},  {13, 'S', 18}, {18, 'S', -1},
      {1, 'C', 8},   {11, 'C', 1}, {5, 'L', 17},  {17, 'L', 5},  {5, 'Q', 5},
      {-2, 'A', 9},  {9, 'A', -2}, {14, 'V', 14}, {3, '1', 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter) + " from " + std::to_string(c.from));
    EXPECT_EQ(FeatureListStep(t.alphabet, c.from, PcKey{static_cast<uint8_t>(c.letter), 0}), c.to);
  }
}

TEST_F(FeatureChooserTest, WithoutFeaturesTheListHoldsTheThreeEveryModelHas) {
  Features(0);
  EXPECT_EQ(Choose(0, "<Down><Enter>"), -2);
  EXPECT_EQ(Choose(-2, "<Up><Enter>"), 0);
  const Screen& s = AtKey(0);
  EXPECT_EQ(From(s, 9, 67), "");
  EXPECT_EQ(From(s, 10, 67), "╔══════════╗");
  EXPECT_EQ(From(s, 11, 67), "║ all      ║");
  EXPECT_EQ(From(s, 13, 67), "║ mark     ║");
  EXPECT_EQ(From(s, 14, 67), "╚══════════╝");
  EXPECT_EQ(s.At(69, 13).attr, 0x4F);  // mark, the index given
}

// 23 features and the three others are more than the screen holds: the list scrolls.
TEST_F(FeatureChooserTest, ALongListScrollsToTheHighlight) {
  Features(23);
  EXPECT_EQ(Choose(-2, "<End><Up*22><Up><Enter>"), 0);
  const Screen& atEnd = AtKey(1);
  EXPECT_EQ(From(atEnd, 1, 67), "╔══════════╗");
  EXPECT_EQ(From(atEnd, 2, 67), "║ f1       ║");
  EXPECT_EQ(From(atEnd, 24, 67), "║ f23      ║");
  EXPECT_EQ(From(atEnd, 25, 67), "╚══════════╝");
  EXPECT_EQ(atEnd.At(69, 24).attr, 0x4F);
  // Up to the top of the shown part, and one further: the list follows.
  EXPECT_EQ(AtKey(23).At(69, 2).attr, 0x4F);
  EXPECT_EQ(From(AtKey(24), 2, 67), "║ mark     ║");
  EXPECT_EQ(AtKey(24).At(69, 2).attr, 0x4F);
}

}  // namespace
}  // namespace kirvo
