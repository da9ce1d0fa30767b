// "+" and "-" on a line reference: the IF-lines change order, the rule keeps its meaning.
#include <gtest/gtest.h>

#include <string>

#include "editors/RuleLineTestSupport.h"
#include "editors/makeup/BranchMove.h"
#include "model/TokenCodes.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::Tables;

Cells Branch(uint8_t label, uint8_t first, uint8_t second, uint8_t conjunction = 81) {
  return {label, 114, static_cast<uint8_t>(140 + first), conjunction,
          static_cast<uint8_t>(140 + second)};
}
// A plain line told apart from the others by its feature.
Cells Leaf(uint8_t label, uint8_t feature) {
  return {label, 111, 121, feature, 74, 60};
}

// What the IF-part tests, read from line A down the references, whatever rows hold it.
std::string Meaning(const LineTables& t, int row, int depth = 0) {
  if (row < 1 || row > t.IfCount || depth > kTableRows) return "?";
  const LineCells& line = t.IfTable[row];
  if (line[2] != code::kBranching) return "f" + std::to_string(line[4]);
  return "(" + Meaning(t, line[3] - 140, depth + 1) + (line[4] == code::kAnd ? " and " : " or ") +
         Meaning(t, line[5] - 140, depth + 1) + ")";
}

// Every line after A is named exactly once, by a Branching-type line above it.
bool IsTree(const LineTables& t) {
  std::vector<int> named(static_cast<std::size_t>(t.IfCount + 1), 0);
  for (int row = 1; row <= t.IfCount; ++row) {
    const LineCells& line = t.IfTable[row];
    if (line[2] != code::kBranching) continue;
    for (int cell : {3, 5}) {
      const int to = line[cell] - 140;
      if (to <= row || to > t.IfCount) return false;
      ++named[static_cast<std::size_t>(to)];
    }
  }
  for (int row = 2; row <= t.IfCount; ++row)
    if (named[static_cast<std::size_t>(row)] != 1) return false;
  return true;
}

TEST(LineBuilderBranchMove, ThePlusOnAReferenceToBExchangesBAndC) {
  LineTables t = Tables({Branch(1, 2, 3), Leaf(2, 31), Leaf(3, 44)});
  ASSERT_TRUE(MoveBranch(t, 1, 3, +1));
  EXPECT_EQ(t.IfTable[1][3], 143);  // A: C and B
  EXPECT_EQ(t.IfTable[1][5], 142);
  EXPECT_EQ(t.IfTable[2][4], 44);
  EXPECT_EQ(t.IfTable[3][4], 31);
  EXPECT_EQ(t.IfTable[2][1], 2);  // the rows keep their labels
  EXPECT_EQ(Meaning(t, 1), "(f31 and f44)");
}

TEST(LineBuilderBranchMove, RefusalsLeaveTheLinesAlone) {
  struct Case {
    const char* what;
    LineTables tables;
    int branch, cell, direction;
  };
  const Case cases[] = {
      {"down from the last IF-line", Tables({Branch(1, 2, 3), Leaf(2, 31), Leaf(3, 44)}), 1, 5, +1},
      {"up onto the Branching-type line itself",
       Tables({Branch(1, 2, 3), Leaf(2, 31), Leaf(3, 44)}), 1, 3, -1},
      {"up past the parent",
       Tables({Branch(1, 2, 3), Leaf(2, 31), Branch(3, 4, 5), Leaf(4, 32), Leaf(5, 33)}), 3, 3, -1},
      {"down when the line names the line below it",
       Tables({Branch(1, 2, 5), Branch(2, 3, 4), Leaf(3, 31), Leaf(4, 32), Leaf(5, 33)}), 1, 3, +1},
      {"a reference past the IF-lines (from a file)", Tables({Branch(1, 2, 9), Leaf(2, 31)}), 1, 5,
       -1},
      {"not on a reference", Tables({Branch(1, 2, 3), Leaf(2, 31), Leaf(3, 44)}), 1, 4, +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineTables t = c.tables;
    EXPECT_FALSE(MoveBranch(t, c.branch, c.cell, c.direction));
    EXPECT_EQ(t.IfTable, c.tables.IfTable);
  }
}

// Every move on every reference of two trees: each one allowed keeps the meaning and the
// tree, and the refused ones change nothing.
TEST(LineBuilderBranchMove, EveryMoveKeepsTheMeaningAndTheTree) {
  const LineTables trees[] = {
      Tables({Branch(1, 2, 3), Branch(2, 4, 5, 82), Branch(3, 6, 7), Leaf(4, 31), Branch(5, 8, 9),
              Leaf(6, 32), Leaf(7, 33), Leaf(8, 34), Leaf(9, 35)}),
      Tables({Branch(1, 2, 7), Branch(2, 3, 4, 82), Leaf(3, 31), Branch(4, 5, 6), Leaf(5, 32),
              Leaf(6, 33), Leaf(7, 34)}),
  };
  for (const LineTables& tree : trees) {
    const std::string meaning = Meaning(tree, 1);
    int moved = 0;
    for (int row = 1; row <= tree.IfCount; ++row) {
      if (tree.IfTable[row][2] != code::kBranching) continue;
      for (int cell : {3, 5}) {
        for (int direction : {+1, -1}) {
          SCOPED_TRACE(std::string(1, code::IfLabelLetter(static_cast<uint8_t>(row))) + " cell " +
                       std::to_string(cell) + " direction " + std::to_string(direction));
          LineTables t = tree;
          if (MoveBranch(t, row, cell, direction)) {
            ++moved;
            EXPECT_NE(t.IfTable, tree.IfTable);
            EXPECT_EQ(Meaning(t, 1), meaning);
            EXPECT_TRUE(IsTree(t));
          } else {
            EXPECT_EQ(t.IfTable, tree.IfTable);
          }
        }
      }
    }
    EXPECT_GE(moved, 4);
  }
}

}  // namespace
}  // namespace kirvo
