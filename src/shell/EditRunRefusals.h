#pragma once
// The boxes with which the Edit/Run menu refuses what the model is not ready for.
#include <string_view>

#include "model/World.h"

namespace kirvo {

// Alphabet, makeup or order file missing: a run cannot start. Waits for a key.
void ShowRunRefusal(World& world);
// The pairs (pairMode) or singletons file is missing. Waits for a key.
void ShowInputRefusal(World& world, bool pairMode);
// No batch run made yet for the loaded model (or no TRACE.RAW). Returns the key that closed
// the box.
PcKey ShowTraceRefusal(World& world);

// The file viewers whose file is missing.
enum class ViewedFile { kPairInput, kGoodPairs, kBadPairs, kSingletonInput, kSingletonOutput };
// Returns the key that closed the box.
PcKey ShowViewRefusal(World& world, ViewedFile file);

}  // namespace kirvo
