#pragma once
// The options of the command line as one table: the parser reads the arguments by it and
// --help lists it, so that an option is named, and said what it does, in one place.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"

namespace kirvo {

// The commands an option stands with, one bit each; no command is the full-screen program.
using CommandSet = uint8_t;
inline constexpr CommandSet kNoCommand = 1;
inline constexpr CommandSet kRunCommand = 2;
inline constexpr CommandSet kTraceCommand = 4;
inline constexpr CommandSet kCheckCommand = 8;
inline constexpr CommandSet kRunOrTrace = kRunCommand | kTraceCommand;
inline constexpr CommandSet kEveryCommand = kNoCommand | kRunOrTrace | kCheckCommand;

// What the options of one command line have said so far.
struct OptionsRead {
  CommandLine command;
  bool help = false;
  bool version = false;
};

struct CommandOption {
  std::string_view name;            // the long form
  std::string_view shortName = {};  // empty when there is none
  std::string_view valueName = {};  // what --help calls its value; empty for a switch
  // Takes the option's value (empty for a switch) into what was read; when the value is none
  // this option takes, what the error says after the option's name. Every row names one (the
  // build warns of a row without).
  std::optional<std::string> (*take)(OptionsRead& read, std::string_view value);
  CommandSet commands = kEveryCommand;
  // The error when it stands with a command not among its commands. An option that is
  // refused early is named as soon as the first word is none of its commands, an unknown
  // command too; the others are named after an unknown command is.
  std::string_view refusal = {};
  bool refusedEarly = false;
  std::string_view help = {};  // its lines in --help, apart by '\n'

  bool TakesValue() const { return !valueName.empty(); }
};

// In the order of --help.
std::span<const CommandOption> CommandLineOptions();

// The option of this long or short form, or null.
const CommandOption* FindOption(std::string_view name);

}  // namespace kirvo
