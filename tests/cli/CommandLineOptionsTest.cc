// The table of options against what reads it: every option is listed in --help with its help,
// and the parser takes each of its forms with the commands of its row and refuses it with the
// others.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLineOptions.h"
#include "cli/Commands.h"

namespace kirvo::testing {
namespace {

// Looks the table's strings up in the finished usage text by plain substring search, so their
// order and the text around them are left open.
TEST(CommandLineOptions, EachIsListedInTheHelpWithItsLines) {
  const std::string usage = UsageText();
  for (const CommandOption& option : CommandLineOptions()) {
    SCOPED_TRACE(std::string(option.name));
    EXPECT_NE(usage.find(option.name), std::string::npos);
    // An empty short form would search for two spaces alone. The two spaces before a real one keep
    // a form such as "-s" from being found inside "--steps".
    if (!option.shortName.empty()) {
      EXPECT_NE(usage.find("  " + std::string(option.shortName)), std::string::npos);
    }
    std::istringstream lines{std::string(option.help)};
    // The added line break ties the match to the end of a usage line: an indent before the help is
    // allowed, text after it is not.
    for (std::string line; std::getline(lines, line);)
      EXPECT_NE(usage.find(line + "\n"), std::string::npos) << line;
  }
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(CommandLineOptions, EachStandsWithTheCommandsOfItsRow) {
  struct Command {
    CommandSet set;
    std::vector<std::string_view> words;
  };
  // kNoCommand must be a bit of its own: were it zero, the & below would expect a refusal of every
  // option given without a command.
  const Command commands[] = {{kNoCommand, {}},
                              {kRunCommand, {"run", "pair", "X"}},
                              {kTraceCommand, {"trace", "single", "X"}},
                              {kCheckCommand, {"check", "X"}}};
  for (const CommandOption& option : CommandLineOptions()) {
    for (const std::string_view form : {option.name, option.shortName}) {
      if (form.empty()) continue;
      for (const Command& command : commands) {
        std::vector<std::string_view> args = command.words;
        args.push_back(form);
        // "2" has to do for a directory, a file name and a job count alike, so that a refusal
        // comes from the command and not from the value.
        if (option.TakesValue()) args.push_back("2");
        SCOPED_TRACE(::testing::PrintToString(args));
        const ParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_EQ(parsed.command.has_value(), (option.commands & command.set) != 0) << parsed.error;
        // A row without refusal text is held only to being refused, not to a wording.
        if (!parsed.command && !option.refusal.empty()) {
          EXPECT_EQ(parsed.error,
                    std::string(option.refusal) + " (kirvo --help lists the commands)");
        }
      }
    }
  }
}

}  // namespace
}  // namespace kirvo::testing
