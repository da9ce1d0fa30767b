/*
 * Reduces a stat result to the device and inode pair that identities are compared by.
 */
#include "platform/FileIdentity.h"

#include <sys/stat.h>

namespace kirvo {

FileIdentity IdentityIn(const struct stat& info) {
  return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  // stat's failures all give the same empty answer.
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return IdentityIn(info);
}

}  // namespace kirvo
