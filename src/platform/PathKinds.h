#pragma once
// What a path or a stream is, for the command line: the directory it names, a terminal.
#include <cstdio>
#include <string>

namespace kirvo {

bool IsDirectory(const std::string& path);
bool IsTerminal(std::FILE* stream);
// The directory of the running program's executable file; empty when it cannot be told.
std::string ExecutableDirectory();

}  // namespace kirvo
