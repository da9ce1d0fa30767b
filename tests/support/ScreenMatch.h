#pragma once
// Whole-screen fixtures: the 25 rows of text a screen must show and, where colours matter,
// 25 rows of letters beside them naming the attribute of every cell.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Screen.h"

namespace kirvo::testing {

// Compares a whole screen with the expected 25 rows (UTF-8, trailing blanks may be left out
// of the expectation) and reports the first rows that differ.
::testing::AssertionResult ScreenMatches(const Screen& screen, std::string_view expected);

// What each letter of an attribute map stands for. The letters name roles, so one map serves
// both displays: ColourLegend() gives the attributes of a colour display, MonochromeLegend()
// those the same screen has on a monochrome one.
//   letter      role                            colour display        monochrome
//   '.' or ' '  normal                          0x1F white on blue    0x07 light grey on black
//   'H'         highlight                       0x4F white on red     0x70 black on light grey
//   'B'         blink                           0x9F bright white     0x87 light grey
//   'C'         hot-key initial, marked letter  0x1B light cyan       0x70 as highlighted
//   'G'         hint ("F1 = Help")              0x1A light green      0x07 as normal
//   'Y'         help text                       0x2E yellow on green  0x07 as normal
// A test with colours of its own adds letters: ColourLegend().With('R', 0x4E).
class AttrLegend {
 public:
  AttrLegend& With(char letter, uint8_t attr);
  std::optional<uint8_t> Attr(char letter) const;
  // A letter for the attribute ('.' first), 0 when the legend has none.
  char LetterOf(uint8_t attr) const;

 private:
  std::array<std::optional<uint8_t>, 128> byLetter_{};
};

AttrLegend ColourLegend();
AttrLegend MonochromeLegend();

// Text as above, and an attribute map: up to 25 rows of up to 80 letters, one a cell, from
// the legend. Cells after the end of a row, and rows after the last, are normal ('.').
// On a mismatch it prints the first rows that differ in text or attributes, both of them for
// each, then the whole screen and its attribute map as the legend spells it.
::testing::AssertionResult ScreenMatches(const Screen& screen, std::string_view expected,
                                         std::string_view attributes,
                                         const AttrLegend& legend = ColourLegend());

// The attribute map alone, for a test whose text is checked elsewhere.
::testing::AssertionResult AttributesMatch(const Screen& screen, std::string_view attributes,
                                           const AttrLegend& legend = ColourLegend());

}  // namespace kirvo::testing
