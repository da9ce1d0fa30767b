// The decoder of rule lines: the fields of every line kind, how far a line cut short got,
// and the two readings of a Count-type line without its count; and the makeup writer, which
// names the place of a line that the list ended in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "model/LineDecoder.h"
#include "model/MakeupWriter.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

class LineDecoderTest : public ModelTest {
 protected:
  static size_t Length(const DecodedLine& line) {
    size_t n = 0;
    for (const TokenNode* p = line.first; p != line.next; p = p->next) ++n;
    return n;
  }
  // The fields of a line as text, in the order of the line's codes.
  static std::string Fields(const DecodedLine& l) {
    auto loc = [](const DecodedLocation& d) {
      std::string s = "(" + std::to_string(d.type) + " " + std::to_string(d.value);
      if (d.IsSearch()) s += " " + std::to_string(d.feature);
      return s + ")";
    };
    auto n = [](uint8_t c) { return std::to_string(c); };
    std::string s = n(l.label) + " " + n(l.glosstype) + ":";
    switch (l.glosstype) {
      case code::kConstant:
        for (const DecodedItem& i : l.Items())
          s += " " + n(i.sign) + " " + n(i.feature) + " " + loc(i.location);
        break;
      case code::kAlpha:
        s += " " + n(l.featureA) + " " + loc(l.locationA) + " " + n(l.relation) + " " +
             n(l.featureB) + " " + loc(l.locationB);
        break;
      case code::kCount:
        s += " " + n(l.sign) + " " + n(l.featureA) + " " + loc(l.locationA) + " " +
             loc(l.locationB) + " " + n(l.comparison) + " " + n(l.count);
        break;
      case code::kBranching:
        s += " " + n(l.refA) + " " + n(l.conjunction) + " " + n(l.refB);
        break;
      case code::kInsert:
        s += " " + n(l.letter) + " " + loc(l.locationA);
        break;
      case code::kDelete:
        s += " " + loc(l.locationA);
        break;
      case code::kSwap:
        s += " " + loc(l.locationA) + " " + loc(l.locationB);
        break;
    }
    return s;
  }
};

TEST_F(LineDecoderTest, EveryLineKindLandsInItsFields) {
  struct Case {
    std::vector<uint8_t> codes;
    std::string fields;
    size_t length;
  };
  const std::vector<Case> cases = {
      // Items go on while a sign follows a location; a label ends them.
      {{1, 111, 121, 32, 74, 60, 122, 31, 75, 122, 33, 121, 44, 73, 188, 2, 111},
       "1 111: 121 32 (74 60) 122 31 (75 122 33) 121 44 (73 188)",
       15},
      {{2, 112, 44, 74, 60, 72, 28, 74, 61, 1}, "2 112: 44 (74 60) 72 28 (74 61)", 9},
      {{4, 113, 121, 29, 74, 60, 75, 121, 32, 92, 100},
       "4 113: 121 29 (74 60) (75 121 32) 92 100",
       11},
      {{4, 113, 121, 29, 75, 122, 31, 75, 121, 32, 92, 105, 3},
       "4 113: 121 29 (75 122 31) (75 121 32) 92 105",
       12},
      {{1, 114, 142, 81, 143, 2}, "1 114: 142 81 143", 5},
      // An INSERT letter is always the code after 115, whatever else that code could mean.
      {{201, 115, 121, 74, 61, 202}, "201 115: 121 (74 61)", 5},
      {{201, 115, 111, 73, 59}, "201 115: 111 (73 59)", 5},
      {{202, 116, 74, 59, 203, 117}, "202 116: (74 59)", 4},
      {{203, 117, 74, 60, 73, 61}, "203 117: (74 60) (73 61)", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.codes));
    const DecodedLine line = DecodeLine(List(c.codes));
    EXPECT_TRUE(line.complete);
    EXPECT_TRUE(line.knownType);
    EXPECT_EQ(Fields(line), c.fields);
    EXPECT_EQ(Length(line), c.length);
  }
}

TEST_F(LineDecoderTest, OffsetsReadBackAsSignedBytes) {
  const DecodedLine line =
      DecodeLine(List({1, 111, 121, 31, 74, 59, 121, 31, 74, 187, 121, 31, 73, 188}));
  std::vector<int> offsets;
  for (const DecodedItem& item : line.Items()) offsets.push_back(item.location.Offset());
  EXPECT_EQ(offsets, (std::vector<int>{-1, 127, -128}));
}

// Where the list ends inside a line: `held` operands in full, and of a location cut short
// the codes it has.
TEST_F(LineDecoderTest, ALineCutShortSaysHowFarItGot) {
  struct Case {
    std::vector<uint8_t> codes;
    uint32_t held;
    uint32_t items;    // Constant-type items held in full
    char cutLocation;  // the location the list ended in: A, B, the cut item's (I), or none
    int locationHeld;  // and how many of its codes the list holds
    bool hasGlosstype = true;
  };
  const std::vector<Case> cases = {
      {{1}, 0, 0, 0, 0, false},
      {{1, 111}, 0, 0, 0, 0},
      {{1, 111, 121, 31}, 2, 0, 'I', 0},
      {{1, 111, 121, 31, 74, 60, 122}, 4, 1, 0, 0},
      {{1, 111, 121, 31, 74, 60, 122, 32, 75, 121}, 5, 1, 'I', 2},
      {{2, 112, 44, 74}, 1, 0, 'A', 1},
      {{2, 112, 44, 74, 60, 72, 44}, 4, 0, 'B', 0},
      {{3, 113, 121, 32, 75, 121, 32, 75}, 3, 0, 'B', 1},
      {{3, 113, 121, 32, 74, 61, 73, 59}, 4, 0, 0, 0},
      {{1, 114, 142, 81}, 2, 0, 0, 0},
      {{201, 115}, 0, 0, 0, 0},
      {{201, 115, 101}, 1, 0, 'A', 0},
      {{203, 117, 74, 60, 74}, 1, 0, 'B', 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.codes));
    const DecodedLine line = DecodeLine(List(c.codes));
    EXPECT_FALSE(line.complete);
    EXPECT_EQ(line.hasGlosstype, c.hasGlosstype);
    EXPECT_EQ(line.next, nullptr);
    EXPECT_EQ(Length(line), c.codes.size());
    EXPECT_EQ(line.held, c.held);
    EXPECT_EQ(line.itemCount, c.items);
    if (c.cutLocation == 0) continue;
    const DecodedLocation& cut = c.cutLocation == 'I'   ? line.last.location
                                 : c.cutLocation == 'A' ? line.locationA
                                                        : line.locationB;
    EXPECT_EQ(cut.held, c.locationHeld);
    EXPECT_FALSE(cut.Whole());
  }
}

TEST_F(LineDecoderTest, AnUnknownGlosstypeTakesTheRestOfTheList) {
  for (uint8_t glosstype : std::vector<uint8_t>{0, 110, 118, 255}) {
    const DecodedLine line = DecodeLine(List({1, glosstype, 121, 31, 74, 60, 2, 111}));
    EXPECT_TRUE(line.hasGlosstype);
    EXPECT_FALSE(line.knownType);
    EXPECT_FALSE(line.complete);
    EXPECT_EQ(line.glosstype, glosstype);
    EXPECT_EQ(line.next, nullptr);
  }
}

// A Count-type line whose file gave no count: the next label follows the comparison. Read
// for its codes the line ends before that label; read as the derivation does, the label is
// taken for the count.
TEST_F(LineDecoderTest, ACountTypeLineWithoutItsCountHasTwoReadings) {
  const TokenNode* list = List({3, 113, 121, 32, 74, 61, 73, 59, 93, 2, 114});
  const DecodedLine strict = DecodeLine(list);
  EXPECT_FALSE(strict.complete);
  EXPECT_FALSE(strict.hasCount);
  EXPECT_EQ(strict.held, 5u);
  ASSERT_NE(strict.next, nullptr);
  EXPECT_EQ(strict.next->code, 2);

  const DecodedLine lenient = DecodeLine(list, CountPlace::kAnyCode);
  EXPECT_TRUE(lenient.complete);
  EXPECT_EQ(lenient.count, 2);
  EXPECT_EQ(lenient.held, 6u);
  ASSERT_NE(lenient.next, nullptr);
  EXPECT_EQ(lenient.next->code, 114);

  // At the end of the list both readings find the line cut short.
  const TokenNode* cut = List({3, 113, 121, 32, 74, 61, 73, 59, 93});
  EXPECT_FALSE(DecodeLine(cut).complete);
  EXPECT_FALSE(DecodeLine(cut, CountPlace::kAnyCode).complete);
}

TEST_F(LineDecoderTest, TheMakeupWriterNamesThePlaceALineEndedIn) {
  struct Case {
    std::vector<uint8_t> ifCodes;
    std::string firstRow;  // the message
    int keys;
    std::string written;  // the IF-lines
  };
  const std::vector<Case> cases = {
      {{1, 113, 121}, "UNEXPECTED NIL 3B", 1, "A:  COUNT \r\n"},
      {{1, 113, 121, 32}, "UNEXPECTED NIL 3C", 1, "A:  COUNT +syllabic\r\n"},
      {{1, 113, 121, 32, 75, 121}, "UNEXPECTED NIL 3E", 1, "A:  COUNT +syllabic\r\n"},
      {{1, 113, 121, 32, 74, 60}, "UNEXPECTED NIL 3H", 1, "A:  COUNT +syllabic(*)\r\n"},
      {{1, 113, 121, 32, 74, 60, 73}, "UNEXPECTED NIL 3I", 1, "A:  COUNT +syllabic(*)\r\n"},
      {{1, 113, 121, 32, 74, 60, 73, 59}, "UNEXPECTED NIL 3K", 1, "A:  COUNT +syllabic(*)(-1)\r\n"},
      {{1, 112, 44, 74, 60, 71}, "UNEXPECTED NIL 2E", 1, "A:  voice(*) = \r\n"},
      // The second item of a Constant-type line, cut inside its search location.
      {{1, 111, 121, 31, 74, 60, 122, 32, 75, 121}, "TEST 2", 0, "A:  +cons(*) -syllabic\r\n"},
      // Without its count the line still ends before the next label, which is written.
      {{2, 113, 121, 32, 74, 60, 73, 59, 93, 1, 114, 142, 81, 142},
       "UNEXPECTED NIL 3L",
       1,
       "A:  B and B\r\nB:  COUNT +syllabic(*)(-1) > none\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstRow + " " + ::testing::PrintToString(c.ifCodes));
    t.model.Release();
    t.console.ClearWindow();
    t.model.InsertRuleSorted(t.model.CreateRule("R", List(c.ifCodes), List({201, 116, 74, 60})));
    t.model.NumberRules();
    Keys(c.keys);
    EXPECT_EQ(MakeupText(t.world, t.notices), "R  \r\n" + c.written + "1:  DELETE (*) \r\nEND R\r\n");
    EXPECT_EQ(t.keys.KeysLeft(), 0u);
    EXPECT_EQ(Cells(t.console.screen(), 1, 1, 80), c.firstRow);
  }
}

}  // namespace
}  // namespace kirvo::testing
