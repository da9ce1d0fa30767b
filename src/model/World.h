#pragma once
// The small context every screen, loader and run receives: the console, the working
// directory and the state objects of the program. Built once by main() (or by a test).
#include "model/Model.h"
#include "platform/Console.h"
#include "platform/Directory.h"

namespace kirvo {

struct World {
  Console& console;
  Directory& directory;
  Session& session;
  ModelCatalogue& catalogue;
  Alphabet& alphabet;
  LoadedModel& model;
};

}  // namespace kirvo
