// A derivation after the rules were carried over to a changed alphabet.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "model/AlphabetOperations.h"
#include "model/FeatureCarryOver.h"

namespace kirvo::testing {
namespace {

TEST_F(EngineTest, CarriedOverRulesDeriveTheSameWord) {
  const RuleRecord* rule = AddRule("DEVOICE", {If('A', Const(Plus(kVoice, Rel(0))))},
                                   {Then(1, Const(Minus(kVoice, Rel(0))))});
  const std::string devoiced = Apply(rule, "bad");
  ASSERT_NE(devoiced, "bad");

  const FeatureNameList before = FeatureNamesOf(w.alphabet);
  ASSERT_TRUE(SwapFeatureWithNext(w.alphabet, kVoice));
  // Still coded against the old rows, the rule now works on another feature.
  EXPECT_NE(Apply(rule, "bad"), devoiced);
  ASSERT_TRUE(CarryRulesOver(w.model, before, w.alphabet));
  EXPECT_EQ(Apply(rule, "bad"), devoiced);
}

}  // namespace
}  // namespace kirvo::testing
