#pragma once
// A fresh world with the default alphabet, in which the character of a new letter is chosen
// over a blank stand-in for the alphabet grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "editors/alphabet/ChooseCharacter.h"
#include "model/DefaultAlphabet.h"
#include "platform/Cp437.h"
#include "support/ScreenCells.h"
#include "support/TestWorld.h"
#include "ui/Colours.h"

namespace kirvo::testing {

class PickerTest : public ::testing::Test {
 protected:
  PickerTest() {
    DefaultAlphabet(t.alphabet, "LATIN");
    FillWorkingCopies(t.alphabet);
  }

  // Chooses with the keys given, which must all be read.
  uint8_t Choose(std::string_view keys) {
    DrawGrid();
    t.keys.Script(keys);
    const uint8_t code = ChooseCharacter(t.world, [this] { DrawGrid(); });
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    return code;
  }

  const Screen& AtKey(std::size_t n) const { return t.keys.ScreensAtKeys().at(n); }

  TestWorld t;
  int gridDraws = 0;

 private:
  void DrawGrid() {
    ++gridDraws;
    NormalColours(t.world);
    t.console.FullWindow();
    t.console.ClearWindow();
  }
};

}  // namespace kirvo::testing
