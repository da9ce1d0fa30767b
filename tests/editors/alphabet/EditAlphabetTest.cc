// The alphabet editor as the user meets it: the grid of the default alphabet in both colour
// schemes, the keys that change it as the screen shows them, naming a new feature with its
// refusals, the limit boxes, help on each part of the grid, and the alphabet read back when
// the editor ends.
#include <gtest/gtest.h>

#include <string>

#include "editors/alphabet/AlphabetEditorFixture.h"
#include "model/AlphabetOperations.h"
#include "support/NumberedHelp.h"

namespace kirvo {
namespace {

using testing::AttributesMatch;
using testing::Cells;
using testing::ColourLegend;
using testing::MonochromeLegend;
using testing::ScreenMatches;

constexpr std::string_view kDefaultGrid =
    R"(LATIN    aáâæ@bßcç¢dδeéêεfφgΓhiíïîIjkl£mµnñⁿoóöôΩpqrs$σtτΘuúüûUÜvwxyÿ¥z'`:
cons     =====+++++++====+++++=====+++++++++=====++#++++++======+-+==#+=+=
syllabic #####-------####----=#####---------#####---------######-=-==----=
obstr    =====#######====####======##============##=######======#-#==###+=
high     =====--#==--====--++-#######=#--=#+=====-=-=#----######-++###---=
low      ####=----------------------------------------------------------#=
back     ###=#-------====--##-==#==-#-----=###=++-#-------##=+#=-+#===---=
round    =====-------====-----=====---------#####---------######-#-=#=---=
coronal  -----==#####----=====-----#=##==##=-----==+######------=-----#=-=
anterior -----##-#=++----##===-------++###==-----#=+#=-#=#------#-----+=-=
distrib  +++++##++=++++++=#++++++++++++#=+++++++++++++-+--++++++=++++++--=
cont     +++++=#====#++++++=##+++++=========+++++==####==#++++++###++++=#=
delrel   +++++-####-#++++##-#++++++#-++++++++++++--++++--++++++++++++++-+=
strident ------=###==----#---------#----------------###===-----------=#--=
voice    +++++##===##++++==##=+++++#=++++++++++++==+======++++++#+=+++#-+=
nasal    ==#---------==#------==-#---==#####==-#----------==-#-----------=
tense    ++++=--+++--##+=++---##++=-+-------##++=++-++++++###+==-++++----=
long     ----------------------------------------------------------------#
stress   =#----------=#-------=#------------=#------------=#-------------=
)";

class EditAlphabetTest : public testing::AlphabetEditorFixture {
 protected:
  // The keys end with the key that leaves the editor; Esc in the leave box then throws the
  // changes away.
  void Edit(std::string_view keys, uint8_t chosen = 0) {
    RunEditor(std::string(keys) + "<Esc>", chosen);
  }
};

TEST_F(EditAlphabetTest, TheGridOfTheDefaultAlphabetInBothSchemes) {
  const std::string highlightOnCons = "\nHHHH\n";
  Edit("<Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(0), kDefaultGrid, highlightOnCons));
  t.session.ColourDisplay = false;
  Edit("<Esc>");
  EXPECT_TRUE(AttributesMatch(AtKey(0), highlightOnCons, MonochromeLegend()));
}

TEST_F(EditAlphabetTest, TheHighlightFollowsTheArrowsAndNeverTakesTheModelName) {
  // Up from the first name wraps to "stress"; Right from a name goes to the row's first value;
  // PgUp on a letter column goes to the letters; Left from the first letter wraps to ":".
  Edit("<Up><Right><PgUp><Left><Esc>");
  EXPECT_TRUE(AttributesMatch(AtKey(1), std::string(18, '\n') + "HHHHHH\n"));
  EXPECT_TRUE(AttributesMatch(AtKey(2), std::string(18, '\n') + std::string(9, '.') + "H\n"));
  EXPECT_TRUE(AttributesMatch(AtKey(3), std::string(9, '.') + "H\n"));
  EXPECT_TRUE(AttributesMatch(AtKey(4), std::string(73, '.') + "H\n"));
}

TEST_F(EditAlphabetTest, ValueLetterAndFeatureKeysChangeWhatTheGridShows) {
  // On "a" of cons: Space turns "=" into "+"; then "#" sets it; Ctrl+Right moves "a" one
  // place right, the highlight with it; Ctrl+PgDn moves cons below syllabic.
  Edit("<Right><Space>#<C-Right><C-PgDn><Esc>");
  EXPECT_EQ(Cells(AtKey(2), 2, 10, 11), "+=");
  EXPECT_EQ(Cells(AtKey(3), 2, 10, 11), "#=");
  EXPECT_EQ(Cells(AtKey(4), 1, 10, 12), "áaâ");
  EXPECT_EQ(Cells(AtKey(4), 2, 10, 12), "=#=");
  EXPECT_EQ(Cells(AtKey(5), 2, 1, 8), "syllabic");
  EXPECT_EQ(Cells(AtKey(5), 3, 1, 12), "cons     =#=");
  EXPECT_TRUE(AttributesMatch(AtKey(5), "\n\n" + std::string(10, '.') + "H\n"));
}

// Where the terminal keeps Ctrl+PgUp and Ctrl+PgDn for its tabs, Ctrl+Up and Ctrl+Down move
// the feature too.
TEST_F(EditAlphabetTest, CtrlUpAndCtrlDownMoveTheFeatureToo) {
  Edit("<C-Down><C-Down><C-Up><Esc>");
  EXPECT_EQ(Cells(AtKey(2), 4, 1, 8), "cons    ");
  EXPECT_EQ(Cells(AtKey(3), 3, 1, 8), "cons    ");
  EXPECT_TRUE(AttributesMatch(AtKey(3), "\n\nHHHH\n"));
}

TEST_F(EditAlphabetTest, ANewLetterComesFromTheChooserAfterTheHighlightedOne) {
  // A copy shares every Core Value with the letter it copies: leaving says so.
  Edit("<Right><PgUp><Right><Ins><Esc><Space>", 'x');
  EXPECT_NE(AtKey(5).RowText(10).find("DUPLICATION"), std::string::npos);
  EXPECT_EQ(Cells(AtKey(4), 1, 10, 13), "aáxâ");
  EXPECT_TRUE(AttributesMatch(AtKey(4), std::string(11, '.') + "H\n"));
  // The letter copies the values of the letter it follows: á has "#" for syllabic.
  EXPECT_EQ(Cells(AtKey(4), 3, 12, 12), "#");
}

TEST_F(EditAlphabetTest, TheEditorEndsWithTheModelsOwnAlphabetReadBack) {
  const uint64_t before = t.alphabet.revision;
  Edit("<Del><Del><PgUp><Del><Esc>");
  EXPECT_EQ(t.alphabet.featmax, 18);
  EXPECT_EQ(t.alphabet.LetterCount(), 65);
  EXPECT_EQ(t.alphabet.FeatureName(1).view(), "cons");
  EXPECT_GT(t.alphabet.revision, before);
  EXPECT_EQ(t.catalogue.ModelName.view(), "LATIN");
}

TEST_F(EditAlphabetTest, DeletingTheOnlyFeatureBringsBackTheDefaultAlphabet) {
  while (t.alphabet.featmax > 1) DeleteFeature(t.alphabet, 1);
  Edit("<Del><Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(1), kDefaultGrid, "\nHHHH\n"));
}

TEST_F(EditAlphabetTest, AnAlphabetWithoutFeaturesStartsAsTheDefaultOne) {
  t.alphabet.featmax = 0;
  Edit("<Esc>");
  EXPECT_TRUE(ScreenMatches(AtKey(0), kDefaultGrid, "\nHHHH\n"));
}

TEST_F(EditAlphabetTest, ANewFeatureIsNamedOnItsOwnLineAndRefusalsAskAgain) {
  // Ins on cons: the field on line 3; "Segment" is refused with its two lines; a key, and a
  // fresh field; "cons" is in use; then "vowel" is taken.
  Edit("<Ins>Segment<Enter>xcons<Enter>vowel<Enter><Esc>");
  const Screen& refused = AtKey(9);
  EXPECT_EQ(Cells(refused, 3, 1, 60),
            "segmentFEATURES \"ALL\", \"SEGMENT\", AND \"MARK\" ALREADY IN USE;");
  EXPECT_EQ(Cells(refused, 4, 1, 30), "SEE \"HELP\" ON HOW TO USE THEM.");
  const Screen& named = AtKey(21);
  EXPECT_EQ(Cells(named, 3, 1, 12), "vowel    ---");
  EXPECT_EQ(Cells(named, 4, 1, 8), "syllabic");
  EXPECT_TRUE(AttributesMatch(named, "\n\nHHHHH\n"));
}

// The notice stands right after the typed name and blinks; the fresh field for the next name
// is drawn over its start at once, so a short name leaves only the end of it to be seen.
TEST_F(EditAlphabetTest, ANameInUseBlinksRightAfterTheTypedName) {
  struct Case {
    const char* name;
    const char* line;      // line 3 while the fresh field waits
    std::size_t blinking;  // cells from column 9 on
  };
  const Case cases[] = {
      {"cons", "▒▒▒▒▒▒▒▒EADY IN USE!-####----=#####---------#####---------######-=-==----=", 12},
      {"syllabic",
       "▒▒▒▒▒▒▒▒ ALREADY IN USE!#----=#####---------#####---------######-=-==----=", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    Edit("<Ins>" + name + "<Enter><Esc><Esc>");
    std::string expected(kDefaultGrid);
    const std::size_t from = expected.find("syllabic #");
    expected.replace(from, expected.find('\n', from) - from, c.line);
    EXPECT_TRUE(ScreenMatches(AtKey(name.size() + 2), expected,
                              "\n\n" + std::string(8, '.') + std::string(c.blinking, 'B') + "\n"));
  }
}

TEST_F(EditAlphabetTest, GivingUpTheNameInsertsNothing) {
  Edit("<Ins>ab<BS><BS><BS><Esc>");
  EXPECT_EQ(Cells(AtKey(6), 3, 1, 8), "syllabic");
  EXPECT_TRUE(AttributesMatch(AtKey(6), "\nHHHH\n"));
}

TEST_F(EditAlphabetTest, TheLimitBoxesStandOverTheGridInTheHighlightColours) {
  while (t.alphabet.featmax < kMaxFeatures) InsertFeature(t.alphabet, 1, "ff", "");
  Edit("<Ins><Space><Esc>");
  const Screen& box = AtKey(1);
  EXPECT_EQ(Cells(box, 10, 20, 58), "╔═════════════════════════════════════╗");
  EXPECT_EQ(Cells(box, 12, 20, 58), "║  MAXIMUM OF 23 FEATURES PERMITTED.  ║");
  EXPECT_EQ(Cells(box, 14, 20, 58), "║  PRESS ANY KEY TO CONTINUE.         ║");
  EXPECT_EQ(Cells(box, 16, 20, 58), "╚═════════════════════════════════════╝");
  EXPECT_EQ(box.At(20, 10).attr, 0x4F);
  EXPECT_EQ(Cells(AtKey(2), 10, 20, 20), "-");  // the grid is back
}

TEST_F(EditAlphabetTest, UndeletingALetterThatIsThereShowsTheLetterBox) {
  Edit("<Right><PgUp><Del><C-Enter><C-Enter><Space><Esc>");
  EXPECT_EQ(Cells(AtKey(4), 1, 10, 11), "áa");
  const Screen& box = AtKey(5);
  EXPECT_EQ(Cells(box, 7, 17, 51), "╔═════════════════════════════════╗");
  EXPECT_EQ(Cells(box, 9, 17, 51), "║  Letter \"a\" in Undelete buffer  ║");
  EXPECT_EQ(Cells(box, 10, 17, 51), "║  is already in alphabet.        ║");
  EXPECT_EQ(Cells(box, 12, 17, 51), "║  Press any key to continue.     ║");
}

TEST_F(EditAlphabetTest, UndeletingAFeatureThatIsThereShowsTheFeatureBox) {
  Edit("<Del><C-Enter><C-Enter><Space><Esc>");
  const Screen& box = AtKey(3);
  EXPECT_EQ(Cells(box, 8, 17, 64), "║  Feature name \"cons\" in Undelete buffer      ║");
  EXPECT_EQ(Cells(box, 9, 17, 64), "║  is already in alphabet.                     ║");
}

TEST_F(EditAlphabetTest, HelpOnEachPartOfTheGrid) {
  testing::WriteNumberedHelpFile(t.dir);
  // On the letter row two topics, the first without the frame; then the names; then a value.
  Edit("<Right><PgUp><F1><Space><Space><PgDn><Home><F1><Space><Right><F1><Space><Esc>");
  EXPECT_EQ(testing::HelpTopicShown(AtKey(3)), 12);
  EXPECT_NE(Cells(AtKey(3), 1, 1, 1), "╔");
  EXPECT_EQ(testing::HelpTopicShown(AtKey(4)), 13);
  EXPECT_EQ(Cells(AtKey(4), 1, 1, 1), "╔");
  EXPECT_EQ(testing::HelpTopicShown(AtKey(8)), 11);
  EXPECT_EQ(testing::HelpTopicShown(AtKey(11)), 14);
  EXPECT_TRUE(t.session.HelpFramed);
}

TEST_F(EditAlphabetTest, WithoutTheHelpFileEveryPartOfTheGridSaysSo) {
  // The letter row in the middle of the screen; the names and the values as every other
  // screen does. The key that takes the box away does nothing else.
  Edit("<Right><PgUp><F1><Space><PgDn><Home><F1><Del><Right><F1>+<Esc>");
  const Screen& letterRow = AtKey(3);
  EXPECT_EQ(Cells(letterRow, 12, 13, 67),
            "│  Cannot find file KIRVO.HLP.  Check to be sure it   │");
  EXPECT_EQ(Cells(AtKey(4), 1, 10, 11), "aá");
  for (std::size_t at : {7u, 10u}) {
    SCOPED_TRACE(at);
    const std::string shown = AtKey(at).Text();
    EXPECT_NE(shown.find("Help is not available: the help file"), std::string::npos) << shown;
    EXPECT_NE(shown.find("KIRVO.HLP cannot be found in this directory."), std::string::npos);
  }
  EXPECT_EQ(Cells(AtKey(11), 19, 1, 10), "stress   =") << "Del went to the box";
  EXPECT_EQ(Cells(AtKey(11), 19, 10, 10), "=") << "+ went to the box";
}

}  // namespace
}  // namespace kirvo
