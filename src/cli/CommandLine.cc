#include "cli/CommandLine.h"

#include <algorithm>
#include <vector>

#include "cli/CommandLineOptions.h"
#include "model/NameCharacters.h"

namespace kirvo {

namespace {

constexpr std::string_view kHint = " (kirvo --help lists the commands)";

// A name has 1 to 251 characters; with an extension such as .MAK the longest makes 255. The cast
// keeps bytes above 127 from turning negative where char is signed.
bool ValidModelName(std::string_view name) {
  return !name.empty() && name.size() <= 251 && std::all_of(name.begin(), name.end(), [](char c) {
    return IsNameCharacter(static_cast<uint8_t>(c));
  });
}

ParsedCommandLine Error(std::string text) {
  text += kHint;
  return ParsedCommandLine{std::nullopt, std::move(text)};
}

ParsedCommandLine Parsed(const CommandLine& command) {
  return ParsedCommandLine{command, {}};
}

// One option argument as written: its name, and its value when the argument holds one.
struct OptionArgument {
  std::string_view name;
  std::optional<std::string_view> value;
};

// A value follows its option after "=", or, for a short form that takes one, at once (-Cdir).
OptionArgument SplitOption(std::string_view arg) {
  if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos)
    return {arg.substr(0, eq), arg.substr(eq + 1)};
  for (const CommandOption& option : CommandLineOptions()) {
    const std::string_view prefix = option.shortName;
    if (option.TakesValue() && !prefix.empty() && arg.starts_with(prefix) &&
        arg.size() > prefix.size())
      return {prefix, arg.substr(prefix.size())};
  }
  return {arg, std::nullopt};
}

// What the arguments say: the options read, the other words in order, the options used.
struct Arguments {
  OptionsRead read;
  std::vector<std::string_view> words;
  std::vector<const CommandOption*> used;
};

// The option at args[at], and its value, which may be the argument after it.
std::optional<std::string> ReadOption(std::span<const std::string_view> args, std::size_t& at,
                                      Arguments& arguments) {
  auto [name, value] = SplitOption(args[at]);
  const CommandOption* option = FindOption(name);
  // An unknown option with a value is told that it takes none, as a switch would be.
  const bool takesValue = option != nullptr && option->TakesValue();
  const std::string named = "option " + std::string(name);
  if (takesValue && !value) {
    if (at + 1 >= args.size()) return named + " needs a value";
    value = args[++at];
  } else if (!takesValue && value) {
    return named + " takes no value";
  }
  if (takesValue && value->empty()) return named + " needs a value";
  if (option == nullptr) return "unknown " + named;
  if (std::optional<std::string> wrong = option->take(arguments.read, value.value_or("")))
    return std::string(option->name) + " " + *wrong;
  arguments.used.push_back(option);
  return std::nullopt;
}

std::optional<std::string> ReadArguments(std::span<const std::string_view> args,
                                         Arguments& arguments) {
  bool optionsEnd = false;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string_view arg = args[at];
    if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
      arguments.words.push_back(arg);
    } else if (arg == "--") {
      optionsEnd = true;
    } else if (std::optional<std::string> failed = ReadOption(args, at, arguments)) {
      return failed;
    }
  }
  return std::nullopt;
}

// The command a first word names (kNoCommand for none); 0 for a word that is no command.
CommandSet CommandOfWord(const std::vector<std::string_view>& words) {
  if (words.empty()) return kNoCommand;
  if (words[0] == "run") return kRunCommand;
  if (words[0] == "trace") return kTraceCommand;
  if (words[0] == "check") return kCheckCommand;
  return 0;
}

// The first option used that stands with none of the commands given, among those refused
// early or among the others.
std::optional<std::string> Refused(const Arguments& arguments, CommandSet command, bool early) {
  for (const CommandOption* option : arguments.used)
    if (option->refusedEarly == early && (option->commands & command) == 0)
      return std::string(option->refusal);
  return std::nullopt;
}

// The second word of run and trace: pair or single.
std::optional<std::string> ReadRunKind(const std::vector<std::string_view>& words,
                                       CommandLine& command) {
  const std::string verb(words[0]);
  if (words.size() < 2) return verb + " needs pair or single and a model name";
  if (words[1] == "pair") {
    command.kind = RunKind::kPairBatch;
  } else if (words[1] == "single") {
    command.kind = RunKind::kSingletonBatch;
  } else {
    return verb + " takes pair or single, not \"" + std::string(words[1]) + "\"";
  }
  return std::nullopt;
}

// The model's name, the last word of a command.
std::optional<std::string> ReadModelName(const std::vector<std::string_view>& words, std::size_t at,
                                         CommandLine& command) {
  if (words.size() <= at) return std::string(words[0]) + " needs a model name";
  if (words.size() > at + 1) return "unexpected argument \"" + std::string(words[at + 1]) + "\"";
  if (!ValidModelName(words[at]))
    return "\"" + std::string(words[at]) +
           "\" is no model name (letters, digits and !#$%-@_{}~ only)";
  command.model = words[at];
  return std::nullopt;
}

// The command the words name, once the options are known to stand with it.
ParsedCommandLine ReadCommand(Arguments& arguments) {
  const std::vector<std::string_view>& words = arguments.words;
  CommandLine& command = arguments.read.command;
  const CommandSet given = CommandOfWord(words);
  if (std::optional<std::string> refused = Refused(arguments, given, true)) return Error(*refused);
  if (given == 0) return Error("unknown command \"" + std::string(words[0]) + "\"");
  if (std::optional<std::string> refused = Refused(arguments, given, false)) return Error(*refused);
  if (given == kNoCommand) return Parsed(command);
  std::size_t nameAt = 1;
  if (given == kCheckCommand) {
    command.action = Action::kCheck;
  } else {
    command.action = given == kRunCommand ? Action::kRun : Action::kTrace;
    if (std::optional<std::string> failed = ReadRunKind(words, command)) return Error(*failed);
    nameAt = 2;
  }
  if (std::optional<std::string> failed = ReadModelName(words, nameAt, command))
    return Error(*failed);
  return Parsed(command);
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  Arguments arguments;
  if (std::optional<std::string> failed = ReadArguments(args, arguments)) return Error(*failed);
  CommandLine& command = arguments.read.command;
  // Help is given wherever it is asked for; the version takes no command, as no command takes
  // a word too many.
  if (arguments.read.help) {
    command.action = Action::kHelp;
    return Parsed(command);
  }
  if (arguments.read.version) {
    if (!arguments.words.empty())
      return Error("unexpected argument \"" + std::string(arguments.words[0]) + "\"");
    command.action = Action::kVersion;
    return Parsed(command);
  }
  return ReadCommand(arguments);
}

}  // namespace kirvo
