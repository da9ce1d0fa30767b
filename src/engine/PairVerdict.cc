/*
 * Compares a derived word with its reflex after coding the reflex and running the reflex
 * orthographic rules on it; the shorter overload drops its copy of the derived word.
 */
#include "engine/PairVerdict.h"

#include <algorithm>

namespace kirvo {

PairVerdict JudgePair(const World& world, Derivation& derivation, std::string_view reflex) {
  SegmentWord derived;
  return JudgePair(world, derivation, reflex, derived);
}

PairVerdict JudgePair(const World& world, Derivation& derivation, std::string_view reflex,
                      SegmentWord& derived) {
  // Must come first: CodeWord puts the reflex into this same working word.
  derived = derivation.Word();
  derivation.CodeWord(reflex);
  for (const OrderNode* node = world.model.ReflexOrthoList.head; node != nullptr; node = node->next)
    derivation.ApplyRule(*node->rule);
  const int featmax = std::clamp(world.alphabet.featmax, 0, kMaxFeatures);
  return SameFeatures(derived, derivation.Word(), featmax) ? PairVerdict::kOkay
                                                           : PairVerdict::kWrong;
}

}  // namespace kirvo
