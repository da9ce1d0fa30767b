#include "ui/LostFeaturesBox.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "ui/MessageBox.h"

namespace kirvo {

namespace {

// So many fit on the screen with the lines around them.
constexpr std::size_t kShownEntries = 12;

}  // namespace

void ShowLostFeatures(World& world) {
  // Those named so in the makeup file were reported when it was read.
  std::vector<const LostFeature*> lost;
  for (const LostFeature& l : world.model.LostFeatures)
    if (!l.fromFile) lost.push_back(&l);
  std::vector<std::string> lines = {"The alphabet no longer has features the rules use:"};
  const std::size_t shown = std::min(lost.size(), kShownEntries);
  for (std::size_t i = 0; i < shown; ++i) {
    lines.push_back("  rule " + lost[i]->rule->name.str() + ": feature \"" + lost[i]->name.str() +
                    "\"");
  }
  if (lost.size() > shown)
    lines.push_back("  ... and " + std::to_string(lost.size() - shown) + " more");
  lines.insert(lines.end(),
               {"MARK stands in their place. Edit the Makeup or the Alphabet,",
                "or choose the model again, before running it.", "(Press any key to continue.)"});
  ShowMessage(world, 0, 0, lines);
}

}  // namespace kirvo
