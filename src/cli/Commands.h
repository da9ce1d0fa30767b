#pragma once
// The commands that run without a screen: run, trace and check, with their plain reports,
// and the texts of --help and --version.
#include <cstdio>
#include <string>

#include "cli/CommandLine.h"

namespace kirvo {

// Exit statuses.
inline constexpr int kExitRight = 0;  // done; every pair right, or the model loads clean
inline constexpr int kExitWrong = 1;  // some pair wrong, or the model has warnings only
inline constexpr int kExitError = 2;  // nothing done: the message says which file and why

// Runs run, trace or check (any other action is not a command here). The summary goes to out,
// messages to err.
int RunCommand(const CommandLine& command, std::FILE* out, std::FILE* err);

std::string UsageText();
std::string VersionText();

}  // namespace kirvo
