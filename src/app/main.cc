// kirvo: with no command, opens the terminal, builds the world and runs the full-screen
// program in the working directory; with one, runs it without a screen. Either way the
// temporary files that runs no longer alive left in the directory go first.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "model/World.h"
#include "platform/Console.h"
#include "platform/DiskDirectory.h"
#include "platform/LeftoverTemporaries.h"
#include "platform/PathKinds.h"
#include "platform/SharedFilesDirectory.h"
#include "platform/TemporariesOnSignal.h"
#include "platform/terminal/TerminalBackend.h"
#include "platform/terminal/TerminalEnvironment.h"
#include "shell/StartUp.h"

namespace {

int FullScreen(const std::string& path) {
  using namespace kirvo;
  if (!IsDirectory(path)) {
    std::fprintf(stderr, "kirvo: %s: no such directory\n", path.c_str());
    return kExitError;
  }
  RemoveLeftoverTemporaries(path);
  std::string error;
  // Nothing about the terminal is changed before it is known to be usable.
  auto terminal = OpenTerminal(error);
  if (!terminal) {
    std::fprintf(stderr, "kirvo: %s\n", error.c_str());
    return kExitError;
  }
  Console console(*terminal);
  DiskDirectory working(path);
  Session session;
  SharedFilesDirectory directory(working, InstalledDataDirectory(KIRVO_DATA_DIRECTORY),
                                 {session.HelpFileName.str()});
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

}  // namespace

int main(int argc, char** argv) {
  using namespace kirvo;
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.command) {
    std::fprintf(stderr, "kirvo: %s\n", parsed.error.c_str());
    return kExitError;
  }
  const CommandLine& command = *parsed.command;
  switch (command.action) {
    case Action::kScreen:
      return FullScreen(command.directory);
    case Action::kHelp:
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    case Action::kVersion:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case Action::kRun:
    case Action::kTrace:
    case Action::kCheck:
      break;
  }
  RemoveTemporariesOnSignal();
  if (IsDirectory(command.directory)) RemoveLeftoverTemporaries(command.directory);
  const int status = RunCommand(command, stdout, stderr);
  if (std::fflush(stdout) != 0) return kExitError;
  return status;
}
