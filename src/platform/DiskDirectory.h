#pragma once
// A directory on disk. A file being created is written to a hidden temporary file beside its
// target (named by TemporaryNames), flushed to disk and renamed over the target on commit;
// the temporary file is listed in TemporaryFiles for as long as it exists.
#include <string>

#include "platform/Directory.h"
#include "platform/FileIdentity.h"

namespace kirvo {

class DiskDirectory final : public Directory {
 public:
  // The path is "." for the program; tests point it at a scratch directory.
  explicit DiskDirectory(std::string path = ".");

  const std::string& Path() const { return path_; }

  std::optional<std::string> Resolve(std::string_view name) const override;
  std::vector<std::string> FilesWithExtension(std::string_view ext) const override;
  std::optional<FileError> Remove(std::string_view name) override;
  FileResult<InputFile> Open(std::string_view name) const override;
  FileResult<OutputFile> Create(std::string_view name) override;
  // The same under the name exactly as given, for a file the user names on a command line
  // (which is no model file, and must be found under that name afterwards). Dead runs'
  // temporaries in this directory are removed first (LeftoverTemporaries).
  FileResult<OutputFile> CreateExactly(std::string_view name);

  // Why a name that matches no regular file is still taken (a directory of that name, say),
  // naming the entry as it is spelt; empty when nothing of that name is there, or a file is.
  std::optional<FileError> NotAFile(std::string_view name) const;
  // The names of the regular files here that are this very file (every link to it).
  std::vector<std::string> NamesOf(FileIdentity file) const;

 private:
  FileResult<OutputFile> CreateAs(std::string target);
  std::string PathOf(std::string_view diskName) const;
  std::string path_;
};

}  // namespace kirvo
