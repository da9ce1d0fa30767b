// The box naming the features the rules lost.
#include <gtest/gtest.h>

#include <string>

#include "model/TokenCodes.h"
#include "support/TestWorld.h"
#include "ui/LostFeaturesBox.h"

namespace kirvo::testing {
namespace {

TEST(LostFeaturesBox, NamesTwelveEntriesAndCountsTheRest) {
  TestWorld t;
  const RuleRecord* rule = t.model.NewRule("R");
  t.model.LinkRule(rule);
  // All fourteen losses name the same place, the fourth element of thenLines; the box lists twelve
  // and counts the other two.
  for (int i = 1; i <= 14; ++i)
    t.model.LoseFeature(rule, "f" + std::to_string(i), rule->thenLines->next->next->next);
  t.keys.Script(" ");
  ShowLostFeatures(t.world);
  const std::string box = t.keys.ScreensAtKeys()[0].Text();
  EXPECT_NE(box.find("rule R: feature \"f12\""), std::string::npos) << box;
  // The list stops after f12, so f13 is covered by the count alone.
  EXPECT_EQ(box.find("\"f13\""), std::string::npos) << box;
  EXPECT_NE(box.find("... and 2 more"), std::string::npos) << box;
  EXPECT_NE(box.find("(Press any key to continue.)"), std::string::npos) << box;
  // After the losses that element must hold kMark.
  EXPECT_EQ(rule->thenLines->next->next->next->code, code::kMark);
}

}  // namespace
}  // namespace kirvo::testing
