#pragma once
// What the tests of the structural edits share: rows read back as cells, and the screen a box
// showed while it waited for its key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/RuleLineTestSupport.h"

namespace kirvo::testing {

// A row's cells from cell 1 up to its last non-zero one.
inline Cells RowCells(const LineCells& row) {
  Cells cells(row.begin() + 1, row.end());
  while (!cells.empty() && cells.back() == 0) cells.pop_back();
  return cells;
}

// IF-lines A to the count's letter in a chain: A names B and C, C names D and E, and so on;
// the other lines are plain. With an odd count every line is named.
inline LineTables Chain(int count) {
  LineTables t;
  t.IfCount = count;
  for (int row = 1; row <= count; ++row) {
    const auto label = static_cast<uint8_t>(row);
    const Cells line = row % 2 == 1 && row + 2 <= count
                           ? Cells{label, 114, static_cast<uint8_t>(141 + row), 81,
                                   static_cast<uint8_t>(142 + row)}
                           : PlainLine(label);
    std::copy(line.begin(), line.end(), t.IfTable[row].begin() + 1);
  }
  t.ThenTable[1] = LineCells{0, 201, 111, 121, 31, 74, 60};
  return t;
}

class LineStructureTest : public RuleLineTest {
 protected:
  // Runs the edit with one key for a box it may show; whether the box came is the answer.
  template <typename Edit>
  bool ShowsBox(Edit edit) {
    t.keys.Script("<Space>");
    const std::size_t keys = t.keys.KeysLeft();
    const std::string before = t.ScreenText();
    edit();
    if (t.keys.KeysLeft() == keys) return false;
    box = t.keys.ScreensAtKeys().back();
    EXPECT_EQ(t.ScreenText(), before) << "the box did not give the screen back";
    return true;
  }

  Screen box;  // the screen while the last box waited
};

}  // namespace kirvo::testing
