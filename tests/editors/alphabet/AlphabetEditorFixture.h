#pragma once
// The alphabet editor run over a script of keys in a fresh world: the model LATIN with the
// default alphabet and no alphabet file, so that the editor reads the default one back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "editors/alphabet/EditAlphabet.h"
#include "model/DefaultAlphabet.h"
#include "support/ScreenCells.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

class AlphabetEditorFixture : public ::testing::Test {
 protected:
  AlphabetEditorFixture() {
    t.catalogue.ModelName = "LATIN";
    t.catalogue.Current().name = "LATIN";
    DefaultAlphabet(t.alphabet, "LATIN");
    FillWorkingCopies(t.alphabet);
  }

  // Every key must be read; a new letter asked for is `chosen` (0: none), over the grid.
  void RunEditor(std::string_view keys, uint8_t chosen = 0) {
    first_ = t.keys.ScreensAtKeys().size();
    t.keys.Script(keys);
    EditAlphabet(t.world, [chosen](World&, const std::function<void()>& drawGrid) {
      drawGrid();
      return chosen;
    });
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
  }
  // The screen as the n-th key of the last run was read.
  const Screen& AtKey(std::size_t n) const { return t.keys.ScreensAtKeys().at(first_ + n); }

  TestWorld t;

 private:
  std::size_t first_ = 0;
};

}  // namespace kirvo::testing
