#pragma once
// Which of the files of the model in memory it no longer matches.
#include "model/World.h"

namespace kirvo {

struct UnsavedParts {
  bool alphabet = false;
  bool makeup = false;
  bool order = false;
  bool Any() const { return alphabet || makeup || order; }
};

inline UnsavedParts UnsavedPartsOf(const World& world) {
  return {world.alphabet.unsaved.Any(), world.model.MakeupChanges.Any(),
          world.model.OrderChanges.Any()};
}

}  // namespace kirvo
