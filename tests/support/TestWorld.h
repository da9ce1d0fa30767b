#pragma once
// A complete, fresh world for a headless test: scripted keys, a console, a scratch working
// directory (whose operations the test may make fail) and empty state objects.
#include <gtest/gtest.h>

#include "model/World.h"
#include "platform/ScriptedBackend.h"
#include "support/FaultyDirectory.h"
#include "support/ScratchDir.h"
#include "support/ScreenMatch.h"
#include "ui/LoadingScreen.h"

namespace kirvo::testing {

struct TestWorld {
  ScratchDir dir;
  ScriptedBackend keys;
  Console console{keys};
  FaultyDirectory directory{dir.Path()};  // faultless until a test injects one
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};
  // What the model files say while they are read, shown as the program shows it.
  LoadingScreen notices{world};

  // The screen as it is now (not only as last presented).
  std::string ScreenText() const { return console.screen().Text(); }
  std::string Row(int row) const { return console.screen().RowText(row); }
};

}  // namespace kirvo::testing
