#pragma once
// The one directory the program works in. Names are matched without regard to case, as on
// the PC: LATIN.ALF, latin.alf and Latin.Alf are one file. A file the program creates
// replaces an existing file of that name in any case, and is otherwise created in upper case.
// Names never carry a path: only this directory is read or written.
//
// The program holds a Directory&: DiskDirectory is the real one, tests may put a double in
// its place that fails chosen operations.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileError.h"
#include "platform/InputFile.h"
#include "platform/OutputFile.h"

namespace kirvo {

class Directory {
 public:
  virtual ~Directory() = default;

  // The name under which a regular file of this name exists, if one does.
  virtual std::optional<std::string> Resolve(std::string_view name) const = 0;
  // Regular files whose extension (after the last dot) matches ext in any case, as their
  // names on disk, sorted by byte order.
  virtual std::vector<std::string> FilesWithExtension(std::string_view ext) const = 0;
  // Deletes every regular file of this name, whatever its case; the last failure, if any
  // (the others are still deleted).
  virtual std::optional<FileError> Remove(std::string_view name) = 0;
  virtual FileResult<InputFile> Open(std::string_view name) const = 0;
  // A file that replaces the one of this name when committed; until then the old one stays.
  virtual FileResult<OutputFile> Create(std::string_view name) = 0;

  bool FileExists(std::string_view name) const { return Resolve(name).has_value(); }
  // The name to create: the existing file's own spelling, else the name in upper case.
  std::string NameToCreate(std::string_view name) const;
  // Whole file, at most maxBytes of it (the rest is not read).
  FileResult<std::string> ReadAll(std::string_view name, std::size_t maxBytes = 1 << 24) const;
  // Writes the bytes and puts them in place as one step; on failure the old file is left as
  // it was.
  std::optional<FileError> Save(std::string_view name, std::string_view bytes);
};

}  // namespace kirvo
