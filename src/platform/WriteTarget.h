#pragma once
// A file the user names on a command line for the program to write (--steps FILE): a path
// from the working directory, or an absolute one. It is looked at before anything is written:
// which files of the working directory it is or would replace, however the path is spelt
// (./x, ../dir/x, a symbolic link, another link to the same file), and whether it is a
// regular file at all. A regular file is written beside its place and renamed over it, as
// every file the program writes; a device, a FIFO or a descriptor of the process (/dev/stdout)
// has no place to rename into, and is written straight through, so that a table can be piped.
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "platform/OutputFile.h"

namespace kirvo {

struct WriteTarget {
  std::string path;       // as the user gave it
  std::string directory;  // where a regular file is made: the path's own directory
  std::string name;       // its name there
  bool direct = false;    // written straight through, not beside and renamed
  int descriptor = -1;    // /dev/stdout, /dev/fd/N, /proc/self/fd/N: that descriptor of ours
  // The names it goes by: its own, and the name of the file its links lead to.
  std::vector<std::string> names;
  // The names of the working directory's files it is or would become: when its directory is
  // the working directory, its own name (or the file's there that has it in another case),
  // and every file there that is the very same file.
  std::vector<std::string> namesInWorkingDirectory;
};

// The error names the path as given.
FileResult<WriteTarget> LocateWriteTarget(const std::string& path,
                                          const std::string& workingDirectory);

// Opens the located target for writing: committing a regular file renames it into place,
// committing a direct one only closes it.
FileResult<OutputFile> CreateWriteTarget(const WriteTarget& target);

}  // namespace kirvo
