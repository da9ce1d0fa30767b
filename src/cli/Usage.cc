#include <algorithm>

#include "cli/CommandLineOptions.h"
#include "cli/Commands.h"

namespace kirvo {

namespace {

constexpr std::size_t kUsageWidth = 80;

// An option's form with its value, if it takes one, after joint: "--steps FILE", "-C DIR",
// "--directory=DIR".
std::string Spelt(std::string_view form, const CommandOption& option, std::string_view joint) {
  std::string text(form);
  if (option.TakesValue()) text.append(joint).append(option.valueName);
  return text;
}

std::string SynopsisForm(const CommandOption& option) {
  return "[" + Spelt(option.name, option, " ") + "]";
}

// Beside a short form, the long one takes its value after "=".
std::string ListForm(const CommandOption& option) {
  if (option.shortName.empty()) return Spelt(option.name, option, " ");
  return Spelt(option.shortName, option, " ") + ", " + Spelt(option.name, option, "=");
}

// The options only the runs take, after the run command, on as many lines as they need.
std::string RunSynopsis() {
  std::string text, line = "       kirvo [-C DIR] run pair|single NAME";
  for (const CommandOption& option : CommandLineOptions()) {
    if (option.commands != kRunOrTrace) continue;
    const std::string form = SynopsisForm(option);
    if (line.size() + 1 + form.size() > kUsageWidth) {
      text += line + "\n";
      line = "             " + form;
    } else {
      line += " " + form;
    }
  }
  return text + line + "\n";
}

// The trace takes the options of the run, which its synopsis only begins to list.
std::string FirstRunOption() {
  for (const CommandOption& option : CommandLineOptions())
    if (option.commands == kRunOrTrace) return SynopsisForm(option) + " ";
  return {};
}

// Each option's names, then its help lines in a column beside the longest names.
std::string OptionList() {
  std::size_t width = 0;
  for (const CommandOption& option : CommandLineOptions())
    width = std::max(width, ListForm(option).size());
  std::string text;
  for (const CommandOption& option : CommandLineOptions()) {
    std::string names = ListForm(option);
    names.resize(width, ' ');
    std::string_view help = option.help;
    for (bool first = true; first || !help.empty(); first = false) {
      const std::size_t end = std::min(help.find('\n'), help.size());
      text.append("  ").append(first ? names : std::string(width, ' ')).append("  ");
      text.append(help.substr(0, end)).append("\n");
      help.remove_prefix(std::min(end + 1, help.size()));
    }
  }
  return text;
}

}  // namespace

std::string UsageText() {
  return "Usage: kirvo [-C DIR]\n" + RunSynopsis() +
         "       kirvo [-C DIR] trace pair|single NAME " + FirstRunOption() +
         "[...]\n"
         "       kirvo [-C DIR] check NAME\n"
         "       kirvo --help | --version\n"
         "\n"
         "Without a command, the full-screen workbench in the current directory (or DIR).\n"
         "\n"
         "Commands (no screen; loading messages and cautions go to stderr):\n"
         "  run pair NAME      Pair Batch over NAME.PAR: GOOD.OUT, BAD.OUT, TRACE.RAW\n"
         "  run single NAME    Singleton Batch over NAME.SNG: SINGLE.OUT, TRACE.RAW\n"
         "  trace pair|single NAME\n"
         "                     that run, then the Rule Trace: TRACE.RUL\n"
         "  check NAME         load the model with every loading check and list them\n"
         "\n"
         "Options:\n" +
         OptionList() +
         "\n"
         "Exit status:\n"
         "  0  every entry judged right (single: every entry derived); check: loads clean\n"
         "  1  some pair wrong or some entry set aside; check: warnings only\n"
         "  2  an error, named with its file; the results of the run before are kept\n"
         "  3  nothing to judge: the list holds no entry or every entry was set aside\n"
         "See kirvo(1).\n";
}

// KIRVO_VERSION must be a macro that expands to a string literal, because it is joined to its
// neighbours at compile time; a bare number or a variable would not compile.
std::string VersionText() {
  return "kirvo " KIRVO_VERSION "\n";
}

}  // namespace kirvo
