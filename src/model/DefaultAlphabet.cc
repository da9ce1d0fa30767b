/*
 * Supplies the built-in alphabet and publishes an alphabet's table to its working copies.
 * DefaultAlphabet writes only the table: letters in row 0, features from row 1. FillWorkingCopies
 * then copies names and values out of the table and raises the revision, so it has to run after a
 * change to the table for the working copies to show it.
 */
#include "model/DefaultAlphabet.h"

#include <array>
#include <string>

namespace kirvo {

namespace {

// The letters, as code page 437 bytes.
constexpr unsigned char kLetters[] = {
    0x61, 0xA0, 0x83, 0x91, 0x40, 0x62, 0xE1, 0x63, 0x87, 0x9B, 0x64, 0xEB, 0x65,
    0x82, 0x88, 0xEE, 0x66, 0xED, 0x67, 0xE2, 0x68, 0x69, 0xA1, 0x8B, 0x8C, 0x49,
    0x6A, 0x6B, 0x6C, 0x9C, 0x6D, 0xE6, 0x6E, 0xA4, 0xFC, 0x6F, 0xA2, 0x94, 0x93,
    0xEA, 0x70, 0x71, 0x72, 0x73, 0x24, 0xE5, 0x74, 0xE7, 0xE9, 0x75, 0xA3, 0x81,
    0x96, 0x55, 0x9A, 0x76, 0x77, 0x78, 0x79, 0x98, 0x9D, 0x7A, 0x27, 0x60, 0x3A};

struct FeatureRow {
  const char* name;
  const char* values;
};

// Column k of every values string belongs to kLetters[k], so a letter is added or removed at the
// same position in all rows. In "cons", for example, column 5 is '+' and belongs to 0x62, the
// sixth letter.
constexpr std::array<FeatureRow, 18> kFeatures = {{
    {"cons", "=====+++++++====+++++=====+++++++++=====++#++++++======+-+==#+=+="},
    {"syllabic", "#####-------####----=#####---------#####---------######-=-==----="},
    {"obstr", "=====#######====####======##============##=######======#-#==###+="},
    {"high", "=====--#==--====--++-#######=#--=#+=====-=-=#----######-++###---="},
    {"low", "####=----------------------------------------------------------#="},
    {"back", "###=#-------====--##-==#==-#-----=###=++-#-------##=+#=-+#===---="},
    {"round", "=====-------====-----=====---------#####---------######-#-=#=---="},
    {"coronal", "-----==#####----=====-----#=##==##=-----==+######------=-----#=-="},
    {"anterior", "-----##-#=++----##===-------++###==-----#=+#=-#=#------#-----+=-="},
    {"distrib", "+++++##++=++++++=#++++++++++++#=+++++++++++++-+--++++++=++++++--="},
    {"cont", "+++++=#====#++++++=##+++++=========+++++==####==#++++++###++++=#="},
    {"delrel", "+++++-####-#++++##-#++++++#-++++++++++++--++++--++++++++++++++-+="},
    {"strident", "------=###==----#---------#----------------###===-----------=#--="},
    {"voice", "+++++##===##++++==##=+++++#=++++++++++++==+======++++++#+=+++#-+="},
    {"nasal", "==#---------==#------==-#---==#####==-#----------==-#-----------="},
    {"tense", "++++=--+++--##+=++---##++=-+-------##++=++-++++++###+==-++++----="},
    {"long", "----------------------------------------------------------------#"},
    {"stress", "=#----------=#-------=#------------=#------------=#-------------="},
}};

}  // namespace

void DefaultAlphabet(Alphabet& alphabet, std::string_view modelName) {
  const std::string minus70(kMaxLetters, '-');
  // Blanking comes first, so that rows the built-in features don't reach keep nothing of an
  // earlier alphabet.
  for (int row = 1; row < kAlphabetRows; ++row) {
    alphabet.table[row].name.Clear();
    alphabet.table[row].values = minus70;
  }
  for (size_t f = 0; f < kFeatures.size(); ++f) {
    // Shifted by one because row 0 holds the letters: kFeatures[0] lands in row 1 and
    // kFeatures[17] in row 18, which is also featmax.
    alphabet.table[f + 1].name = kFeatures[f].name;
    alphabet.table[f + 1].values = kFeatures[f].values;
  }
  alphabet.featmax = static_cast<int>(kFeatures.size());
  // The byte array has no terminating zero, so its length must be passed along.
  alphabet.table[0].values =
      std::string_view(reinterpret_cast<const char*>(kLetters), sizeof(kLetters));
  alphabet.table[0].name = modelName;
}

void FillWorkingCopies(Alphabet& alphabet) {
  for (int i = 0; i < kAlphabetRows; ++i) {
    alphabet.FeatureValues[i] = alphabet.table[i].values.view();
    // Names beyond featmax are emptied here even if the table still has one, while their values
    // are copied regardless.
    alphabet.FeatureName(i) = i <= alphabet.featmax ? alphabet.table[i].name.view() : "";
  }
  // These follow the loop because it has just put the model's name at index 0, which "mark" must
  // replace.
  alphabet.FeatureName(-2) = "all";
  alphabet.FeatureName(-1) = "segment";
  alphabet.FeatureName(0) = "mark";
  alphabet.LetterString = alphabet.FeatureValues[0].view();
  ++alphabet.revision;
}

}  // namespace kirvo
