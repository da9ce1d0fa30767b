// The feature groups of a Constant-type line: Insert and Delete on a group's cells, from one
// group to ten and back, the highlight following the group it stood on.
#include <gtest/gtest.h>

#include "editors/LineStructureTestSupport.h"
#include "editors/makeup/FeatureGroups.h"
#include "editors/makeup/LineStructure.h"

namespace kirvo {
namespace {

using testing::Cells;
using testing::RowCells;
using testing::StateOf;
using testing::Tables;

// An IF-line of groups told apart by their features (feature n for the n-th group, the
// template's feature 1 left out).
Cells Groups(int n) {
  Cells line = {1, 111};
  for (int g = 1; g <= n; ++g) line.insert(line.end(), {121, static_cast<uint8_t>(31 + g), 74, 60});
  return line;
}

// The features of the line's groups in order; 1 marks a template group.
std::vector<int> Features(const LineCells& line) {
  std::vector<int> features;
  for (int g = 0; g < GroupCount(line); ++g) features.push_back(line[4 + 4 * g] - 30);
  return features;
}

// An edit on a cell of a line of groups, and the groups and the highlight after it.
struct Case {
  int groups, cell;
  std::vector<int> features;
  int cellAfter;
};

class FeatureGroupEdit : public testing::LineStructureTest {
 protected:
  RuleLineState StateOn(int groups, int cell) {
    return StateOf(Tables({Groups(groups), {201, 111, 121, 31, 74, 60}}), 2, cell);
  }
  void Expect(const Case& c, void (*edit)(World&, RuleLineState&)) {
    SCOPED_TRACE(::testing::Message() << c.groups << " groups, cell " << c.cell);
    RuleLineState s = StateOn(c.groups, c.cell);
    edit(t.world, s);
    EXPECT_EQ(Features(*CursorRow(s)), c.features);
    EXPECT_EQ(s.CursorCell, c.cellAfter);
    // Under ten groups the cells after the last are empty.
    if (c.features.size() < 10) {
      EXPECT_EQ((*CursorRow(s))[42], 0);
    }
  }
};

TEST_F(FeatureGroupEdit, InsertPutsTheTemplateAfterTheHighlightedGroup) {
  const Case cases[] = {
      {1, 3, {2, 1}, 7},             // one group: the template second
      {1, 6, {2, 1}, 10},            // from the location value, onto the new one's
      {4, 12, {2, 3, 4, 1, 5}, 16},  // on the third of four: fourth, the old fourth fifth
      {4, 15, {2, 3, 4, 5, 1}, 19},  // on the last
      {9, 35, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, 39},  // the tenth
      {10, 3, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3},  // ten is all a line holds
  };
  for (const Case& c : cases) Expect(c, InsertAtCursor);
  RuleLineState s = StateOn(1, 3);
  InsertAtCursor(t.world, s);
  EXPECT_EQ(RowCells(*CursorRow(s)), (Cells{1, 111, 121, 32, 74, 60, 121, 31, 74, 60}));
}

TEST_F(FeatureGroupEdit, DeleteTakesTheHighlightedGroupAndKeepsTheLast) {
  const Case cases[] = {
      {3, 3, {3, 4}, 3},    // the first: the highlight on the group that took its place
      {3, 8, {2, 4}, 4},    // the second: onto the same cell of the first
      {3, 14, {2, 3}, 10},  // the last
      {10, 39, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 35},
      {1, 3, {2}, 3},  // the only group stays
  };
  for (const Case& c : cases) Expect(c, DeleteAtCursor);
}

TEST_F(FeatureGroupEdit, GroupsGrowToTenAndShrinkToOne) {
  RuleLineState s = StateOn(1, 3);
  for (int i = 0; i < 12; ++i) InsertAtCursor(t.world, s);
  EXPECT_EQ(GroupCount(*CursorRow(s)), 10);
  EXPECT_EQ(s.CursorCell, 39);
  for (int i = 0; i < 12; ++i) DeleteAtCursor(t.world, s);
  EXPECT_EQ(GroupCount(*CursorRow(s)), 1);
  EXPECT_EQ(RowCells(*CursorRow(s)), (Cells{1, 111, 121, 32, 74, 60}));
  EXPECT_EQ(s.CursorCell, 3);
}

TEST_F(FeatureGroupEdit, OtherKindsHaveNoGroups) {
  const Cells alpha = {1, 112, 31, 74, 60, 71, 31, 74, 60};
  RuleLineState s = StateOf(Tables({alpha, {201, 115, 97, 74, 60}}), 2, 7);
  InsertAtCursor(t.world, s);
  DeleteAtCursor(t.world, s);
  EXPECT_EQ(RowCells(*CursorRow(s)), alpha);
  s.CursorLine = 3;
  s.CursorCell = 3;
  InsertAtCursor(t.world, s);
  EXPECT_EQ(RowCells(*CursorRow(s)), (Cells{201, 115, 97, 74, 60}));
}

}  // namespace
}  // namespace kirvo
