#pragma once
// A world with no terminal: a console that draws nowhere and whose key reads never block (a
// headless run that would wait for a key is a fault, and the backend counts such waits), the
// working directory on disk, and fresh state objects.
#include <string>

#include "model/World.h"
#include "platform/Console.h"
#include "platform/DiskDirectory.h"
#include "platform/SpaceBarBackend.h"

namespace kirvo {

struct HeadlessWorld {
  explicit HeadlessWorld(std::string path) : directory(std::move(path)) {}
  HeadlessWorld(const HeadlessWorld&) = delete;
  HeadlessWorld& operator=(const HeadlessWorld&) = delete;

  SpaceBarBackend backend;
  Console console{backend};
  DiskDirectory directory;
  Session session;
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};
};

}  // namespace kirvo
