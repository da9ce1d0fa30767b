// The IF-lines as a tree: branches made and removed, the references renumbered so that the
// rule still names what it named, the 25-line limit, and the check that the tree is whole.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "editors/LineStructureTestSupport.h"
#include "editors/makeup/BranchEdits.h"
#include "model/TokenCodes.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::Tables;

// A plain line told apart from the others by its feature (feature 1 is the template's): the
// letter of its label when it was made, so that a test sees where each content went.
Cells Plain(uint8_t label) {
  return {label, 111, 121, code::Feature(label + 1), 74, 60};
}
Cells Branch(uint8_t label, char first, char second, uint8_t conjunction = code::kAnd) {
  return {label, 114, code::LabelRef(code::IfLabel(first)), conjunction,
          code::LabelRef(code::IfLabel(second))};
}

// The rule's condition as the tree says it, from line A: a plain line is the letter it was
// made with ("?" for a template line), a branch its two sides in brackets. The line `instead`
// (when given) reads as `text`.
std::string Condition(const LineTables& t, int label = 1, int instead = 0,
                      const std::string& text = "") {
  if (label == instead) return text;
  const LineCells& line = t.IfTable[label];
  if (line[2] != code::kBranching) {
    const int made = code::FeatureIndex(line[4]) - 1;
    return made >= 1 ? std::string(1, code::IfLabelLetter(static_cast<uint8_t>(made))) : "?";
  }
  const char* conjunction = line[4] == code::kAnd ? " and " : " or ";
  return "(" + Condition(t, line[3] - code::kLabelRefBase, instead, text) + conjunction +
         Condition(t, line[5] - code::kLabelRefBase, instead, text) + ")";
}

// The line naming the line, and the other line it names.
struct Parent {
  int parent = 0, sibling = 0;
};
Parent ParentOf(const LineTables& t, int label) {
  for (int row = 1; row <= t.IfCount; ++row) {
    const LineCells& line = t.IfTable[row];
    if (line[2] != code::kBranching) continue;
    if (line[3] == code::LabelRef(static_cast<uint8_t>(label))) return {row, line[5] - 140};
    if (line[5] == code::LabelRef(static_cast<uint8_t>(label))) return {row, line[3] - 140};
  }
  return {};
}

// The A-B-E / C-D tree: A names B and E, B names C and D.
LineTables Tree() {
  return Tables(
      {Branch(1, 'B', 'E'), Branch(2, 'C', 'D', code::kOr), Plain(3), Plain(4), Plain(5)});
}

TEST(BranchEdit, OneLineBecomesABranchAndBack) {
  LineTables t = Tables({Plain(1)});
  ASSERT_TRUE(MakeBranch(t, 1));
  EXPECT_EQ(t.IfCount, 3);
  EXPECT_EQ(Condition(t), "(A and ?)");
  EXPECT_TRUE(BranchingHolds(t));
  // B, the former A, kept every cell but its label; C is the template line.
  EXPECT_EQ(t.IfTable[2][1], 2);
  EXPECT_EQ(t.IfTable[2][4], code::Feature(2));
  const Cells templateLine = {3, 111, 121, 31, 74, 60};
  EXPECT_TRUE(std::equal(templateLine.begin(), templateLine.end(), t.IfTable[3].begin() + 1));

  for (int removed : {2, 3}) {
    SCOPED_TRACE(removed);
    LineTables back = t;
    EXPECT_EQ(RemoveBranch(back, removed), 1);
    EXPECT_EQ(back.IfCount, 1);
    EXPECT_EQ(Condition(back), removed == 2 ? "?" : "A");
    EXPECT_TRUE(BranchingHolds(back));
  }
}

TEST(BranchEdit, RemovingALineGivesItsParentTheSiblingAndClosesUp) {
  struct Case {
    int removed;
    int parentAfter;
    std::string condition;
  };
  const Case cases[] = {
      // C goes: B takes D, and the former E becomes C.
      {3, 2, "(D and E)"},
      {4, 2, "(C and E)"},
      // E goes: A takes B's branch, whose references follow its lines up one row.
      {5, 1, "(C or D)"},
      {2, 0, "((C or D) and E)"},  // a Branching-type line is never removed directly
      {1, 0, "((C or D) and E)"},  // line A has no parent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    LineTables t = Tree();
    EXPECT_EQ(RemoveBranch(t, c.removed), c.parentAfter);
    EXPECT_EQ(Condition(t), c.condition);
    EXPECT_EQ(t.IfCount, c.parentAfter ? 3 : 5);
    EXPECT_TRUE(BranchingHolds(t));
  }
  LineTables t = Tree();
  RemoveBranch(t, 3);
  EXPECT_EQ(t.IfTable[1][3], code::LabelRef(2));
  EXPECT_EQ(t.IfTable[1][5], code::LabelRef(3));
  EXPECT_EQ(t.IfTable[3][4], code::Feature(6));
  EXPECT_EQ(t.IfTable[4][1], 0);
  EXPECT_EQ(t.IfTable[5][1], 0);
}

TEST(BranchEdit, ABranchMadeBeforeOrOnABranchingLineRenumbersItsReferences) {
  struct Case {
    int line;
    std::string condition;
  };
  const Case cases[] = {
      {1, "(((C or D) and E) and ?)"},  // on line A, the root
      {2, "(((C or D) and ?) and E)"},  // on B, a Branching-type line itself
      {3, "(((C and ?) or D) and E)"},  // before D and E
      {5, "((C or D) and (E and ?))"},  // on the last line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LineTables t = Tree();
    ASSERT_TRUE(MakeBranch(t, c.line));
    EXPECT_EQ(t.IfCount, 7);
    EXPECT_TRUE(BranchingHolds(t));
    EXPECT_EQ(Condition(t), c.condition);
  }
}

TEST(BranchEdit, TwoMoreLinesMayNotPass25) {
  for (const auto& [count, made] : std::map<int, bool>{{23, true}, {24, false}, {25, false}}) {
    SCOPED_TRACE(count);
    LineTables t = testing::Chain(count);
    const LineTables before = t;
    EXPECT_EQ(MakeBranch(t, count), made);
    EXPECT_EQ(t.IfCount, made ? 25 : count);
    if (!made) {
      EXPECT_EQ(t.IfTable, before.IfTable);
    }
    if (count % 2 == 1) {
      EXPECT_TRUE(BranchingHolds(t));
    }
  }
}

TEST(BranchEdit, ATreeNoEditorMadeIsLeftAlone) {
  const LineTables cases[] = {
      // B is named by A and by C.
      Tables({Branch(1, 'B', 'C'), Plain(2), Branch(3, 'B', 'D'), Plain(4)}),
      // A names B twice.
      Tables({Branch(1, 'B', 'B'), Plain(2)}),
      // The sibling is no line.
      Tables({Branch(1, 'B', 'Z'), Plain(2)}),
      // No line names B.
      Tables({Plain(1), Plain(2)}),
  };
  for (const LineTables& c : cases) {
    LineTables t = c;
    EXPECT_EQ(RemoveBranch(t, 2), 0);
    EXPECT_EQ(t.IfTable, c.IfTable);
    EXPECT_EQ(t.IfCount, c.IfCount);
    EXPECT_FALSE(BranchingHolds(c));
  }
}

TEST(BranchEdit, TheCheckFindsEveryBreakOfTheTree) {
  EXPECT_TRUE(BranchingHolds(Tree()));
  EXPECT_TRUE(BranchingHolds(Tables({Plain(1)})));
  struct Case {
    const char* what;
    LineTables tables;
  };
  LineTables gap = Tree();
  gap.IfTable[4][1] = 0;
  LineTables stray = Tree();
  stray.IfTable[7] = stray.IfTable[5];
  stray.IfTable[7][1] = 7;
  LineTables wrongLabel = Tree();
  wrongLabel.IfTable[5][1] = 4;
  const Case cases[] = {
      {"no line", LineTables{}},
      {"a line named by none", Tables({Branch(1, 'B', 'C'), Plain(2), Plain(3), Plain(4)})},
      {"a line named twice",
       Tables({Branch(1, 'B', 'C'), Branch(2, 'C', 'D'), Plain(3), Plain(4)})},
      {"a line named from below",
       Tables({Branch(1, 'C', 'D'), Plain(2), Branch(3, 'B', 'E'), Plain(4), Plain(5)})},
      {"a line naming itself", Tables({Branch(1, 'A', 'B'), Plain(2)})},
      {"a reference past the last line", Tables({Branch(1, 'B', 'D'), Plain(2), Plain(3)})},
      {"a row left out", gap},
      {"a line after the last", stray},
      {"a label not its row", wrongLabel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(BranchingHolds(c.tables));
  }
}

// Random edits from one line: every branch made and removed keeps the tree whole and changes
// the condition exactly as the edit says, whatever came before.
TEST(BranchEdit, RandomEditsKeepTheTreeAndChangeTheConditionAsTheySay) {
  std::mt19937 rng(7);
  for (int run = 0; run < 40; ++run) {
    LineTables t = Tables({Plain(1)});
    for (int step = 0; step < 60; ++step) {
      SCOPED_TRACE(::testing::Message() << "run " << run << " step " << step);
      const int line = 1 + static_cast<int>(rng() % static_cast<unsigned>(t.IfCount));
      const LineTables before = t;
      if (rng() % 2 == 0) {
        ASSERT_EQ(MakeBranch(t, line), before.IfCount <= 23);
        if (t.IfCount > before.IfCount) {
          ASSERT_EQ(Condition(t),
                    Condition(before, 1, line, "(" + Condition(before, line) + " and ?)"));
        }
      } else if (const int parent = RemoveBranch(t, line)) {
        const Parent was = ParentOf(before, line);
        ASSERT_EQ(Condition(t), Condition(before, 1, was.parent, Condition(before, was.sibling)));
        ASSERT_EQ(Condition(t, parent), Condition(before, was.sibling));
        ASSERT_EQ(t.IfCount, before.IfCount - 2);
      } else {
        ASSERT_TRUE(line == 1 || before.IfTable[line][2] == code::kBranching);
        ASSERT_EQ(t.IfTable, before.IfTable);
      }
      ASSERT_TRUE(BranchingHolds(t));
    }
  }
}

}  // namespace
}  // namespace kirvo
