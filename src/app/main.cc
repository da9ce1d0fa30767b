// kirvo: opens the terminal, builds the world and runs the program in the current directory.
#include <cstdio>
#include <string>

#include "model/World.h"
#include "platform/Console.h"
#include "platform/DiskDirectory.h"
#include "platform/terminal/TerminalBackend.h"
#include "platform/terminal/TerminalEnvironment.h"
#include "shell/StartUp.h"

int main() {
  using namespace kirvo;
  std::string error;
  // Nothing about the terminal is changed before it is known to be usable.
  auto terminal = OpenTerminal(error);
  if (!terminal) {
    std::fprintf(stderr, "kirvo: %s\n", error.c_str());
    return 2;
  }
  Console console(*terminal);
  DiskDirectory directory(".");
  Session session;
  session.ColourDisplay = TerminalHasColour();
  ModelCatalogue catalogue;
  Alphabet alphabet;
  LoadedModel model;
  World world{console, directory, session, catalogue, alphabet, model};
  RunProgram(world);
  console.Flush();
  terminal->Restore();
  return 0;
}
