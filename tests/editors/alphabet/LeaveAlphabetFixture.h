#pragma once
// What the tests of leaving the alphabet editor share: the model LATIN (a makeup on disk, so
// the catalogue lists it) with a small alphabet of the test's own, a stand-in for the grid
// that counts its redraws, and the leaving run over a script of keys.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editors/alphabet/LeaveAlphabet.h"
#include "model/ModelScan.h"
#include "platform/Cp437.h"
#include "support/ScreenCells.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

// A feature's name and values.
using Feature = std::pair<std::string_view, std::string_view>;

inline void SetAlphabet(Alphabet& alphabet, std::string_view letters,
                        const std::vector<Feature>& features) {
  alphabet.LetterString = letters;
  alphabet.FeatureValues[0] = letters;
  alphabet.featmax = 0;
  for (const auto& [name, values] : features) {
    ++alphabet.featmax;
    alphabet.FeatureName(alphabet.featmax) = name;
    alphabet.FeatureValues[alphabet.featmax] = values;
  }
}

class LeaveAlphabetTest : public ::testing::Test {
 protected:
  LeaveAlphabetTest() {
    t.dir.Write("LATIN.MAK", "");
    t.catalogue.ModelName = "LATIN";
    ScanModels(t.world);
    t.session.RescanModels = false;
    SetAlphabet(t.alphabet, "ptkaiu", {{"cons", "###==="}, {"high", "=-=-##"}, {"back", "==##=#"}});
  }

  // The grid as the editor lays it out: the model name and the letters from column 10 on
  // line 1, then a feature a line.
  void DrawGrid() {
    ++draws;
    Console& con = t.console;
    con.FullWindow();
    con.SetAttribute(0x1F);
    con.ClearWindow();
    con.WriteGlyphs(t.catalogue.ModelName.view());
    con.GotoXY(10, 1);
    con.WriteGlyphs(t.alphabet.LetterString.view());
    for (int f = 1; f <= t.alphabet.featmax; ++f) {
      con.GotoXY(1, f + 1);
      con.WriteGlyphs(t.alphabet.FeatureName(f).view());
      con.GotoXY(10, f + 1);
      con.WriteGlyphs(t.alphabet.FeatureValues[f].view());
    }
  }

  // 60 letters and 16 features, so that the boxes stand over the grid: the first letter has
  // no Core Value, and letters 2 and 18 have the same.
  void SetWideAlphabet() {
    static const std::string letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    static const std::vector<std::string> names = {
        "cons",  "syl",     "obstr", "high",   "low",   "back",  "round", "coronal",
        "anter", "distrib", "cont",  "delrel", "strid", "voice", "nasal", "tense"};
    static std::vector<std::string> values;
    if (values.empty()) {
      for (std::size_t f = 0; f < names.size(); ++f) {
        std::string row;
        for (std::size_t k = 0; k < letters.size(); ++k)
          row += k != 0 && k % names.size() == f ? '#' : "+-"[(k + f) % 2];
        values.push_back(row);
      }
    }
    std::vector<Feature> features;
    for (std::size_t f = 0; f < names.size(); ++f) features.emplace_back(names[f], values[f]);
    SetAlphabet(t.alphabet, letters, features);
  }

  LeaveChoice Leave(std::string_view keys) {
    DrawGrid();
    draws = 0;
    t.keys.Script(keys);
    const LeaveChoice choice = LeaveAlphabetEditor(t.world, [this] { DrawGrid(); });
    EXPECT_EQ(t.keys.KeysLeft(), 0u) << "leaving ended before its keys were used";
    return choice;
  }

  const Screen& AtKey(std::size_t n) const { return t.keys.ScreensAtKeys().at(n); }

  TestWorld t;
  int draws = 0;
};

}  // namespace kirvo::testing
