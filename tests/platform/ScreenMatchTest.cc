// The attribute maps of screen fixtures: a wrong cell must fail and show where.
#include <gtest/gtest.h>

#include <string>

#include "support/ScreenMatch.h"

namespace kirvo::testing {
namespace {

// The screen is white on blue but for the "G" at row 2, column 3. The expected text and the maps
// start with a line end, so their first visible line is row 2.
TEST(ScreenMatch, AttributeMapsCheckEveryCell) {
  Screen s;
  s.Fill({' ', 0x1F});
  s.At(3, 2) = {'G', 0x4F};
  s.At(4, 2) = {'o', 0x1F};
  // A dot, a blank and a cell past the end of a line stand for the ordinary attribute. In "HH" the
  // second H asks for 0x4F at column 4, where the "o" has 0x1F, so the report names columns 4 to
  // 4. The map with the "B" has five line ends before it, which puts it on row 6.
  const struct {
    std::string attributes;
    const char* said;  // nullptr: the screen matches
  } cases[] = {
      {"\n  H", nullptr},
      {"\n..H.", nullptr},
      {"\n  HH",
       "row 2:\n  text      |  Go|\n  attr want |  HH|\n       got  |  H.|\n  (columns 4 to 4)"},
      {"\n  H\n\n\n\n                   B", "row 6:"},
      {"\n  h", "row 2 column 3: the legend has no letter 'h'"},
      {std::string(80, '.') + "x", "row 1 has more than 80 attributes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    const ::testing::AssertionResult result = ScreenMatches(s, "\n  Go", c.attributes);
    EXPECT_EQ(bool(result), c.said == nullptr) << result.message();
    if (c.said) {
      EXPECT_NE(std::string(result.message()).find(c.said), std::string::npos);
    }
  }
}

TEST(ScreenMatch, AnAttributeWithoutALetterIsNamed) {
  Screen s;
  s.Fill({' ', 0x07});
  s.At(5, 3).attr = 0x3E;
  // Giving 0x3E a letter is enough to make the same screen match.
  EXPECT_TRUE(AttributesMatch(s, "\n\n    H", MonochromeLegend().With('H', 0x3E)));

  // With an empty map and no letter for 0x3E, the failure must name the code and its first place,
  // and print a map with "?" in the fifth column of row 3.
  const ::testing::AssertionResult result = AttributesMatch(s, "", MonochromeLegend());
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message())
                .find("attribute 0x3E has no letter in the legend ('?'), "
                      "first at row 3 column 5"),
            std::string::npos)
      << result.message();
  EXPECT_NE(std::string(result.message()).find("its attributes:\n\n\n....?\n"), std::string::npos);
}

}  // namespace
}  // namespace kirvo::testing
