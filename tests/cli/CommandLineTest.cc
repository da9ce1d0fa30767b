// The argument conventions: options before or after the command, values after "=" or as the
// next argument, "--" ending the options, and every malformed line rejected with one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace kirvo::testing {
namespace {

// Gives the argument list a fixed vector type, so that the tests below can pass braced literals
// such as {"run", "pair", "X"}. The views point into string literals or a case table, which
// outlive the call. Accepted lines are then compared field by field, and rejected ones by their
// error text.
ParsedCommandLine Parse(const std::vector<std::string_view>& args) {
  return ParseCommandLine(args);
}

// A row states the whole expected result, including fields its arguments don't mention, so an
// option that disturbs another's field fails too. Untouched fields read kPairBatch, "." for the
// directory, and empty or false for the others.
TEST(CommandLine, AcceptedForms) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
    RunKind kind;
    std::string model, directory, steps;
    bool orthographic, persistent;
  };
  // Some rows settle what wins. In {"check", "--", "-M-"} the "--" makes "-M-" a model name
  // although it starts with a dash. In {"check", "X", "--help"} the help replaces the check, and
  // the model "X" is dropped from the result. "-Cd" carries its value in the same argument.
  const Case cases[] = {
      {{}, Action::kScreen, RunKind::kPairBatch, "", ".", "", false, false},
      {{"-C", "m"}, Action::kScreen, RunKind::kPairBatch, "", "m", "", false, false},
      {{"run", "pair", "SPANISH"},
       Action::kRun,
       RunKind::kPairBatch,
       "SPANISH",
       ".",
       "",
       false,
       false},
      {{"-C", "d", "run", "single", "x"},
       Action::kRun,
       RunKind::kSingletonBatch,
       "x",
       "d",
       "",
       false,
       false},
      {{"-Cd", "trace", "pair", "X"},
       Action::kTrace,
       RunKind::kPairBatch,
       "X",
       "d",
       "",
       false,
       false},
      {{"run", "pair", "X", "--directory=d", "--steps=s.tsv", "--show-persistent"},
       Action::kRun,
       RunKind::kPairBatch,
       "X",
       "d",
       "s.tsv",
       false,
       true},
      {{"--steps", "s", "--show-orthographic", "trace", "single", "X"},
       Action::kTrace,
       RunKind::kSingletonBatch,
       "X",
       ".",
       "s",
       true,
       false},
      {{"check", "--", "-M-"}, Action::kCheck, RunKind::kPairBatch, "-M-", ".", "", false, false},
      {{"check", "X", "--help"}, Action::kHelp, RunKind::kPairBatch, "", ".", "", false, false},
      {{"--version"}, Action::kVersion, RunKind::kPairBatch, "", ".", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = Parse(c.args);
    // This must stop the test, since the next line dereferences the optional.
    ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
    const CommandLine& command = *parsed.command;
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.model, c.model);
    EXPECT_EQ(command.directory, c.directory);
    EXPECT_EQ(command.stepsFile, c.steps);
    EXPECT_EQ(command.showOrthographic, c.orthographic);
    EXPECT_EQ(command.showPersistent, c.persistent);
  }
}

// 0 stands for no --jobs given. It can't be confused with a typed value, because "--jobs 0" is
// rejected below; 1 and 1024 are the two ends of the accepted range.
TEST(CommandLine, JobCount) {
  EXPECT_EQ(Parse({"run", "pair", "X"}).command->jobs, 0);
  EXPECT_EQ(Parse({"run", "pair", "X", "--jobs", "1"}).command->jobs, 1);
  EXPECT_EQ(Parse({"--jobs=1024", "trace", "single", "X"}).command->jobs, 1024);
}

TEST(CommandLine, RejectedWithOneLineAndAHint) {
  struct Case {
    std::vector<std::string_view> args;
    std::string error;
  };
  // --version is stricter than --help: after "check X" it is refused, and the word blamed is
  // "check", not the option. An empty value as in "--steps=" counts as a missing one. After
  // --jobs, "-3" is taken as its value rather than as an unknown option, and "2x" fails because
  // the whole text must be a number.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"run", "pair", "X", "-x"}, "unknown option -x"},
      {{"run"}, "run needs pair or single and a model name"},
      {{"run", "both", "X"}, "run takes pair or single, not \"both\""},
      {{"trace", "pair"}, "trace needs a model name"},
      {{"check"}, "check needs a model name"},
      {{"check", "A", "B"}, "unexpected argument \"B\""},
      {{"-V", "extra"}, "unexpected argument \"extra\""},
      {{"check", "X", "--version"}, "unexpected argument \"check\""},
      {{"fly", "X"}, "unknown command \"fly\""},
      {{"run", "pair", "../X"}, "\"../X\" is no model name (letters, digits and !#$%-@_{}~ only)"},
      {{"-C"}, "option -C needs a value"},
      {{"run", "pair", "X", "--steps"}, "option --steps needs a value"},
      {{"run", "pair", "X", "--steps="}, "option --steps needs a value"},
      {{"--show-persistent=yes", "run", "pair", "X"}, "option --show-persistent takes no value"},
      {{"check", "X", "--steps", "s"}, "--steps and --show-* need the command run or trace"},
      {{"--show-orthographic"}, "--steps and --show-* need the command run or trace"},
      {{"check", "X", "--jobs", "2"}, "--jobs needs the command run or trace"},
      {{"run", "pair", "X", "--jobs", "0"},
       "--jobs takes a number of jobs from 1 to 1024, not \"0\""},
      {{"run", "pair", "X", "--jobs=2x"},
       "--jobs takes a number of jobs from 1 to 1024, not \"2x\""},
      {{"run", "pair", "X", "--jobs", "-3"},
       "--jobs takes a number of jobs from 1 to 1024, not \"-3\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = Parse(c.args);
    EXPECT_FALSE(parsed.command.has_value());
    // The table holds the messages without the closing hint, which is the same for all rows and is
    // added here. Comparing the full string also catches extra text or a second line.
    EXPECT_EQ(parsed.error, c.error + " (kirvo --help lists the commands)");
  }
}

}  // namespace
}  // namespace kirvo::testing
