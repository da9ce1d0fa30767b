#pragma once
// The working directory, which also finds a few files it may only read (the help file) in the
// program's installed data directory when it has none of its own. Everything else, and every
// write, stays in the working directory.
#include <string>
#include <vector>

#include "platform/Directory.h"
#include "platform/DiskDirectory.h"

namespace kirvo {

class SharedFilesDirectory : public Directory {
 public:
  // The shared files are looked for, by name in any case, in sharedPath.
  SharedFilesDirectory(Directory& working, std::string sharedPath,
                       std::vector<std::string> sharedNames);

  std::optional<std::string> Resolve(std::string_view name) const override;
  std::vector<std::string> FilesWithExtension(std::string_view ext) const override {
    return working_.FilesWithExtension(ext);
  }
  std::optional<FileError> Remove(std::string_view name) override { return working_.Remove(name); }
  FileResult<InputFile> Open(std::string_view name) const override;
  FileResult<OutputFile> Create(std::string_view name) override { return working_.Create(name); }

 private:
  // Whether the name is a shared file that the working directory lacks.
  bool FromShared(std::string_view name) const;

  Directory& working_;
  DiskDirectory shared_;
  std::vector<std::string> sharedNames_;
};

// Where the installed data files are: share/kirvo beside the executable's bin directory when
// it is there, else the data directory of the configured install prefix.
std::string InstalledDataDirectory(const std::string& configuredDataDirectory);

}  // namespace kirvo
