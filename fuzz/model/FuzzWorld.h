#pragma once
// A headless world for the model fuzzers: every key asked for is a space, nothing is shown,
// and the directory is one no file is ever read from.
#include "model/DefaultAlphabet.h"
#include "model/World.h"
#include "platform/Console.h"
#include "platform/DiskDirectory.h"
#include "platform/SpaceBarBackend.h"
#include "ui/LoadingScreen.h"

namespace kirvo::fuzz {

using SpaceBar = SpaceBarBackend;

struct FuzzWorld {
  SpaceBar keys;
  Console console{keys};
  DiskDirectory directory{"/nonexistent-kirvo-fuzz"};
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};
  LoadingScreen notices{world};

  FuzzWorld() {
    DefaultAlphabet(alphabet, "F");
    FillWorkingCopies(alphabet);
    catalogue.ModelName = "F";
  }
};

}  // namespace kirvo::fuzz
