#pragma once
// A world around the pieces a test or benchmark already has (a console of its own, a session,
// an alphabet and a model): an empty catalogue and a directory no file is ever read from make
// up the rest. For the engine's differential test and benchmarks, which run two engines side
// by side over one model.
#include "model/World.h"
#include "platform/DiskDirectory.h"

namespace kirvo::testing {

struct WorldAround {
  WorldAround(Console& console, Session& session, Alphabet& alphabet, LoadedModel& model)
      : world{console, directory, session, catalogue, alphabet, model} {}
  WorldAround(const WorldAround&) = delete;
  WorldAround& operator=(const WorldAround&) = delete;

  DiskDirectory directory{"/nonexistent-kirvo-directory"};
  ModelCatalogue catalogue;
  World world;
};

}  // namespace kirvo::testing
