#pragma once
// The verdict on one pair of a Pair Batch run: the derived word against the expected reflex,
// compared as segments, never as letters. The reflex orthographic rules first bring the
// reflex's own spelling into the model's segments.
#include <string_view>

#include "engine/Derivation.h"

namespace kirvo {

enum class PairVerdict { kOkay, kWrong };

// Called after Derive. The reflex is coded into the working word and the rules of
// ReflexOrthoList are applied to it, with nothing shown, traced or flagged; the verdict is
// OKAY when both words have the same length and agree in every feature 1..featmax. The
// working word holds the prepared reflex afterwards.
PairVerdict JudgePair(const World& world, Derivation& derivation, std::string_view reflex);
// The same, the derived word kept in `derived` (the working word no longer holds it).
PairVerdict JudgePair(const World& world, Derivation& derivation, std::string_view reflex,
                      SegmentWord& derived);

}  // namespace kirvo
