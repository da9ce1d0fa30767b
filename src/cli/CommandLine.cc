#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "model/NameCharacters.h"

namespace kirvo {

namespace {

constexpr std::string_view kHint = " (kirvo --help lists the commands)";

bool ValidModelName(std::string_view name) {
  return !name.empty() && name.size() <= 251 && std::all_of(name.begin(), name.end(), [](char c) {
    return IsNameCharacter(static_cast<uint8_t>(c));
  });
}

constexpr int kMostJobs = 1024;

// 0 for anything but a plain number of jobs in range.
int JobCount(std::string_view text) {
  int jobs = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (failed != std::errc() || end != text.data() + text.size()) return 0;
  return jobs >= 1 && jobs <= kMostJobs ? jobs : 0;
}

ParsedCommandLine Error(std::string text) {
  text += kHint;
  return ParsedCommandLine{std::nullopt, std::move(text)};
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine command;
  std::vector<std::string_view> words;
  bool help = false, version = false, optionsEnd = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    // An option's value follows it as the next argument, or after "=" (or, for -C, at once).
    std::string_view name = arg, value;
    bool inlineValue = false;
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != arg.npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inlineValue = true;
    } else if (arg.starts_with("-C") && arg.size() > 2) {
      name = "-C";
      value = arg.substr(2);
      inlineValue = true;
    }
    const bool takesValue =
        name == "-C" || name == "--directory" || name == "--steps" || name == "--jobs";
    if (takesValue && !inlineValue) {
      if (i + 1 >= args.size()) return Error("option " + std::string(name) + " needs a value");
      value = args[++i];
    } else if (!takesValue && inlineValue) {
      return Error("option " + std::string(name) + " takes no value");
    }
    if (takesValue && value.empty()) return Error("option " + std::string(name) + " needs a value");
    if (name == "-C" || name == "--directory") {
      command.directory = value;
    } else if (name == "--steps") {
      command.stepsFile = value;
    } else if (name == "--jobs") {
      command.jobs = JobCount(value);
      if (command.jobs == 0)
        return Error("--jobs takes a number of jobs from 1 to " + std::to_string(kMostJobs) +
                     ", not \"" + std::string(value) + "\"");
    } else if (name == "--show-orthographic") {
      command.showOrthographic = true;
    } else if (name == "--show-persistent") {
      command.showPersistent = true;
    } else if (name == "--help" || name == "-h") {
      help = true;
    } else if (name == "--version" || name == "-V") {
      version = true;
    } else {
      return Error("unknown option " + std::string(name));
    }
  }
  // Help is given wherever it is asked for; the version takes no command, as no command takes
  // a word too many.
  if (help) {
    command.action = Action::kHelp;
    return ParsedCommandLine{command, {}};
  }
  if (version) {
    if (!words.empty()) return Error("unexpected argument \"" + std::string(words[0]) + "\"");
    command.action = Action::kVersion;
    return ParsedCommandLine{command, {}};
  }
  const bool runOptions =
      !command.stepsFile.empty() || command.showOrthographic || command.showPersistent;
  const bool runs = !words.empty() && (words[0] == "run" || words[0] == "trace");
  if (command.jobs != 0 && !runs) return Error("--jobs needs the command run or trace");
  if (words.empty()) {
    if (runOptions) return Error("--steps and --show-* need the command run or trace");
    return ParsedCommandLine{command, {}};
  }
  const std::string_view verb = words[0];
  std::size_t nameAt = 1;
  if (verb == "run" || verb == "trace") {
    command.action = verb == "run" ? Action::kRun : Action::kTrace;
    if (words.size() < 2)
      return Error(std::string(verb) + " needs pair or single and a model name");
    if (words[1] == "pair") {
      command.kind = RunKind::kPairBatch;
    } else if (words[1] == "single") {
      command.kind = RunKind::kSingletonBatch;
    } else {
      return Error(std::string(verb) + " takes pair or single, not \"" + std::string(words[1]) +
                   "\"");
    }
    nameAt = 2;
  } else if (verb == "check") {
    command.action = Action::kCheck;
    if (runOptions) return Error("--steps and --show-* need the command run or trace");
  } else {
    return Error("unknown command \"" + std::string(verb) + "\"");
  }
  if (words.size() <= nameAt) return Error(std::string(verb) + " needs a model name");
  if (words.size() > nameAt + 1)
    return Error("unexpected argument \"" + std::string(words[nameAt + 1]) + "\"");
  if (!ValidModelName(words[nameAt]))
    return Error("\"" + std::string(words[nameAt]) +
                 "\" is no model name (letters, digits and !#$%-@_{}~ only)");
  command.model = words[nameAt];
  return ParsedCommandLine{command, {}};
}

}  // namespace kirvo
