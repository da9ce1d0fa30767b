/*
 * Resolve and Open each ask FromShared first, and it looks in the working directory at every call,
 * so a user's own copy of a shared file wins over the installed one.
 */
#include "platform/SharedFilesDirectory.h"

#include "platform/LetterCase.h"
#include "platform/PathKinds.h"

namespace kirvo {

SharedFilesDirectory::SharedFilesDirectory(Directory& working, std::string sharedPath,
                                           std::vector<std::string> sharedNames)
    : working_(working), shared_(std::move(sharedPath)), sharedNames_(std::move(sharedNames)) {
  // Folded once here; FromShared then folds only the name it is asked about.
  for (std::string& name : sharedNames_) UpperCaseString(name);
}

bool SharedFilesDirectory::FromShared(std::string_view name) const {
  std::string upper(name);
  UpperCaseString(upper);
  for (const std::string& shared : sharedNames_)
    if (shared == upper) return !working_.FileExists(name);
  return false;
}

std::optional<std::string> SharedFilesDirectory::Resolve(std::string_view name) const {
  if (FromShared(name)) return shared_.Resolve(name);
  return working_.Resolve(name);
}

FileResult<InputFile> SharedFilesDirectory::Open(std::string_view name) const {
  // A shared file missing from both places goes to working_, so the caller gets the working
  // directory's error.
  if (FromShared(name) && shared_.FileExists(name)) return shared_.Open(name);
  return working_.Open(name);
}

std::string InstalledDataDirectory(const std::string& configuredDataDirectory) {
  const std::string bin = ExecutableDirectory();
  if (!bin.empty()) {
    // With bin as /opt/k/bin this gives /opt/k/bin/../share/kirvo.
    std::string beside = bin + "/../share/kirvo";
    if (IsDirectory(beside)) return beside;
  }
  return configuredDataDirectory;
}

}  // namespace kirvo
