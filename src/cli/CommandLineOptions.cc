/*
 * Keeps the one table of options that the command line accepts, with the functions that store
 * their values. The parser finds a row by its long or short form, then calls the row's take
 * function with the value, or with an empty string for a switch. That function writes into
 * OptionsRead and returns nullopt, or returns the end of an error sentence that the parser puts
 * after the option's name. Whether an option suits the command is judged later from the row's
 * commands and refusal, since options may come before the command word.
 */
#include "cli/CommandLineOptions.h"

#include <algorithm>
#include <charconv>

namespace kirvo {

namespace {

constexpr int kMostJobs = 1024;

// 0 for anything but a plain number of jobs in range.
int JobCount(std::string_view text) {
  int jobs = 0;
  // from_chars skips no blanks and takes no plus sign. "12x" reads 12 but stops at the x, so it
  // gives 0; a number too big for int sets failed; "-3" is read whole and falls to the range test.
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (failed != std::errc() || end != text.data() + text.size()) return 0;
  return jobs >= 1 && jobs <= kMostJobs ? jobs : 0;
}

// A value kept as it is written.
template <std::string CommandLine::*kText>
std::optional<std::string> TakeText(OptionsRead& read, std::string_view value) {
  // The assignment copies the characters, and an option given twice keeps its later value.
  read.command.*kText = value;
  return std::nullopt;
}

// A switch of the command.
template <bool CommandLine::*kSwitch>
std::optional<std::string> TakeSwitch(OptionsRead& read, std::string_view) {
  read.command.*kSwitch = true;
  return std::nullopt;
}

// A switch that asks for something instead of a command: help or the version.
template <bool OptionsRead::*kAsked>
std::optional<std::string> TakeRequest(OptionsRead& read, std::string_view) {
  read.*kAsked = true;
  return std::nullopt;
}

std::optional<std::string> TakeJobs(OptionsRead& read, std::string_view value) {
  // A written 0 is refused, though 0 left in the field by default means as many jobs as cores.
  read.command.jobs = JobCount(value);
  if (read.command.jobs != 0) return std::nullopt;
  return "takes a number of jobs from 1 to " + std::to_string(kMostJobs) + ", not \"" +
         std::string(value) + "\"";
}

constexpr std::string_view kStepsRefusal = "--steps and --show-* need the command run or trace";

// With refusedEarly, --jobs beside an unknown command word is reported before the word itself; the
// other refusals come after it.
constexpr CommandOption kOptions[] = {
    {.name = "--directory",
     .shortName = "-C",
     .valueName = "DIR",
     .take = TakeText<&CommandLine::directory>,
     .help = "work in DIR instead of the current directory"},
    {.name = "--steps",
     .valueName = "FILE",
     .take = TakeText<&CommandLine::stepsFile>,
     .commands = kRunOrTrace,
     .refusal = kStepsRefusal,
     .help = "also write every derivation step to FILE (UTF-8 TSV);\n"
             "never a model's file (.ALF .MAK .ORD .PAR .SNG .MAP),\n"
             "a file the runs write or the help file; a device, a\n"
             "FIFO or /dev/stdout is written straight through"},
    {.name = "--show-orthographic",
     .take = TakeSwitch<&CommandLine::showOrthographic>,
     .commands = kRunOrTrace,
     .refusal = kStepsRefusal,
     .help = "put the etymon orthographic steps in the steps file"},
    {.name = "--show-persistent",
     .take = TakeSwitch<&CommandLine::showPersistent>,
     .commands = kRunOrTrace,
     .refusal = kStepsRefusal,
     .help = "put the persistent steps in the steps file"},
    {.name = "--jobs",
     .valueName = "N",
     .take = TakeJobs,
     .commands = kRunOrTrace,
     .refusal = "--jobs needs the command run or trace",
     .refusedEarly = true,
     .help = "derive on N threads (default: every core); the files\n"
             "are the same whatever N"},
    {.name = "--help",
     .shortName = "-h",
     .take = TakeRequest<&OptionsRead::help>,
     .help = "this text"},
    // Beside a command the version names the command as a word too many, not itself.
    {.name = "--version",
     .shortName = "-V",
     .take = TakeRequest<&OptionsRead::version>,
     .commands = kNoCommand,
     .help = "the version"},
};

// No form names two options.
constexpr bool EveryFormNamesOneOption() {
  for (const CommandOption& option : kOptions) {
    int named = 0;
    for (const CommandOption& other : kOptions)
      for (const std::string_view form : {other.name, other.shortName})
        named += form == option.name || (!option.shortName.empty() && form == option.shortName);
    // A row matches its own forms once each, so the count is 2 with a short form and 1 without. A
    // second row using "-h" would bring --help to 3 and stop the build.
    if (named != (option.shortName.empty() ? 1 : 2)) return false;
  }
  return true;
}
static_assert(EveryFormNamesOneOption());

}  // namespace

std::span<const CommandOption> CommandLineOptions() {
  return kOptions;
}

const CommandOption* FindOption(std::string_view name) {
  // Without the empty test, an empty name would match the first row that has no short form.
  const auto found = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const auto& o) {
    return o.name == name || (!o.shortName.empty() && o.shortName == name);
  });
  return found == std::end(kOptions) ? nullptr : found;
}

}  // namespace kirvo
