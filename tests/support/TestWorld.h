#pragma once
// A complete, fresh world for a headless test: scripted keys, a console, a scratch working
// directory and empty state objects.
#include <gtest/gtest.h>

#include "model/World.h"
#include "platform/ScriptedBackend.h"
#include "support/ScratchDir.h"
#include "support/ScreenMatch.h"

namespace kirvo::testing {

struct TestWorld {
  ScratchDir dir;
  ScriptedBackend keys;
  Console console{keys};
  Directory directory{dir.Path()};
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};

  // The screen as it is now (not only as last presented).
  std::string ScreenText() const { return console.screen().Text(); }
  std::string Row(int row) const { return console.screen().RowText(row); }
};

}  // namespace kirvo::testing
