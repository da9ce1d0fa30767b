#pragma once
// What the alphabet editor keeps while it runs: the highlighted grid cell and the Undelete
// buffer, both made afresh when the editor starts and when the alphabet goes back to the
// default one.
//
// The grid has rows 1..featmax + 1 (row 1 the letters, row f + 1 feature f) and columns
// 1..n + 1 (column 1 the names, column k + 1 letter k). Row 1, column 1 holds the model's name
// and is never highlighted.
#include <cstdint>
#include <string>

#include "model/AlphabetOperations.h"

namespace kirvo {

struct GridCell {
  int row = 2;
  int column = 1;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The last letter deleted, with its values by feature position (not by feature name: a
// letter undeleted after features moved takes the values of the rows now in those places).
struct LetterSlot {
  uint8_t letter = 0;  // 0: empty
  LetterValues values{};
};

struct FeatureSlot {
  std::string name;  // empty: the slot is empty
  std::string values;
};

struct AlphabetEditorState {
  GridCell at;  // GridRow, GridColumn
  LetterSlot letterSlot;
  FeatureSlot featureSlot;

  bool OnLetterRow() const { return at.row == 1; }
  bool OnNameColumn() const { return at.column == 1; }
  bool OnValue() const { return at.row >= 2 && at.column >= 2; }
  int Letter() const { return at.column - 1; }
  int Feature() const { return at.row - 1; }
};

}  // namespace kirvo
