#include "editors/makeup/ProsePanel.h"

#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "prose/LineProse.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kPanelLeft = 1, kPanelTop = 15, kPanelRight = 79, kPanelBottom = 25;

}  // namespace

void ShowProse(World& world, const RuleLineState& state) {
  const LineCells* line = CursorRow(state);
  if (line == nullptr) return;  // the rule-name line has no reading
  // Put together before the box opens, so that nothing is made while it is open.
  const std::vector<std::string> rows =
      WrapIntoRows(LineProse(*line, InIfPart(state), world.alphabet), kPanelRight - kPanelLeft + 1);

  OpenBox(world, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
  Console& console = world.console;
  console.WriteLine(
      "====================  PROSE \"TRANSLATION\" OF HIGHLIGHTED LINE:  ============"_cp);
  console.WriteLine();
  // A reading longer than the window scrolls its first rows out of it, as a console does.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) console.WriteLine();
    console.WriteGlyphs(rows[i]);
  }
  WaitForAnyKey(world);
  CloseBox(world);
}

}  // namespace kirvo
