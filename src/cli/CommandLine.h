#pragma once
// The command line of kirvo: no arguments for the full-screen program, or a command that runs
// without a screen. Parsing is a pure function of the arguments.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/ResultFiles.h"

namespace kirvo {

enum class Action { kScreen, kHelp, kVersion, kRun, kTrace, kCheck };

struct CommandLine {
  Action action = Action::kScreen;
  RunKind kind = RunKind::kPairBatch;  // run and trace
  std::string model;                   // run, trace and check
  std::string directory = ".";         // -C DIR
  std::string stepsFile;               // --steps FILE; empty when not asked for
  bool showOrthographic = false;
  bool showPersistent = false;
  int jobs = 0;  // --jobs N; 0: as many as the cores available
};

struct ParsedCommandLine {
  std::optional<CommandLine> command;
  std::string error;  // one line, when there is no command
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace kirvo
