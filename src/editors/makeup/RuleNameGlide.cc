/*
 * Slides a rule name over the screen by writing it again and again along a straight line towards
 * column 2, row 2. The delays hold the caller for about one and a half seconds.
 */
#include "editors/makeup/RuleNameGlide.h"

#include <algorithm>
#include <cmath>

#include "ui/Colours.h"

namespace kirvo {

namespace {

constexpr int kWritings = 10;
constexpr int kStartColumn = 50;
constexpr int kStepMs = 100;
constexpr int kRestMs = 500;

int Nearest(double x) {
  return static_cast<int>(std::lround(x));  // halves away from zero
}

}  // namespace

GlidePosition GlidePositionAfter(int writing, int highlightRow) {
  // The cast keeps the division from truncating to 0. After writing 4 from row 14 the share is
  // 6/9, giving column 34 and row 10.
  const double share = static_cast<double>(kWritings - writing) / (kWritings - 1);
  return {2 + Nearest((kStartColumn - 2) * share), 2 + Nearest((highlightRow - 2) * share)};
}

void GlideRuleName(World& world, std::string_view name, int highlightRow) {
  Console& con = world.console;
  con.FullWindow();
  GlidePosition at{kStartColumn, highlightRow};
  for (int i = 1; i <= kWritings; ++i) {
    con.GotoXY(std::clamp(at.column, 1, Screen::kColumns), std::clamp(at.row, 1, Screen::kRows));
    HighlightColours(world);
    con.WriteGlyphs(name);
    NormalColours(world);
    con.Delay(kStepMs);
    at = GlidePositionAfter(i, highlightRow);
  }
  con.Delay(kRestMs);
}

}  // namespace kirvo
