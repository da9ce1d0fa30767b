#pragma once
// The one place that decides which files a command may write under a name the user gives
// (the steps table of --steps FILE, and every later file a command writes at the user's word).
// Such a file never replaces the user's work nor a run's: it is no file of a model (a name
// ending in .ALF, .MAK, .ORD, .PAR, .SNG or .MAP, in any case, wherever it is) and, in the
// working directory, none of the files the runs write and not the help file, however the path
// leads there. The refusal comes before anything is written.
#include <optional>
#include <string>
#include <string_view>

#include "engine/RunFiles.h"
#include "platform/FileError.h"
#include "platform/OutputFile.h"
#include "platform/WriteTarget.h"

namespace kirvo {

// Why the target may not be written, naming the path as given; empty when it may.
std::optional<FileError> RefusedOutput(const WriteTarget& target, std::string_view helpFile);

// The file a command writes at the user's word, a path from the working directory: refused,
// or created (written beside its place and renamed over it, or straight through to a device,
// a FIFO or a descriptor of the process such as /dev/stdout).
FileResult<OutputFile> CreateCommandOutput(const std::string& path,
                                           const std::string& workingDirectory,
                                           std::string_view helpFile);

}  // namespace kirvo
