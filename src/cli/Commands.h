#pragma once
// The commands that run without a screen: run, trace and check, with their plain reports,
// and the texts of --help and --version.
#include <cstdio>
#include <string>

#include "cli/CommandLine.h"

namespace kirvo {

// Exit statuses.
// Done: every entry of the list judged right (a singleton run: derived), or the model loads
// clean.
inline constexpr int kExitRight = 0;
// Done, but some pair was judged wrong or some entry was set aside; or the model has warnings
// only.
inline constexpr int kExitWrong = 1;
// Nothing done: the message says which file and why.
inline constexpr int kExitError = 2;
// The run was made, but its list gave it nothing to judge (no entry, or every entry set
// aside): the message names the list.
inline constexpr int kExitNothingJudged = 3;

// Runs run, trace or check (any other action is not a command here). The summary goes to out,
// messages to err.
int RunCommand(const CommandLine& command, std::FILE* out, std::FILE* err);

std::string UsageText();
std::string VersionText();

}  // namespace kirvo
