#pragma once
// The model scan: builds the ModelCatalogue from the model files in the working directory.
#include "model/World.h"

namespace kirvo {

inline constexpr int kNewModelEntry = 1;
// Entries 1..19 may be used, so that an empty entry always closes the list: "(new)" and at
// most 18 models.
inline constexpr int kMaxUsedEntries = kCatalogueSize - 1;

// Every model name once, upper case, in byte order after "(new)", with a flag for each of
// its files. Also points CurrentModel at the model being worked on (ModelName), or at the
// first model when none is.
void ScanModels(World& world);

// The number of used entries, "(new)" included.
int UsedEntries(const ModelCatalogue& catalogue);

}  // namespace kirvo
