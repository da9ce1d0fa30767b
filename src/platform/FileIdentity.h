#pragma once
// Which file a path leads to, whatever its spelling: two paths name one file when they lead to
// the same inode of the same device (symbolic links followed, hard links alike).
#include <cstdint>
#include <optional>
#include <string>

struct stat;

namespace kirvo {

struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Empty when nothing is there (or it cannot be looked at).
std::optional<FileIdentity> IdentityOf(const std::string& path);
// The identity in what stat told of a file.
FileIdentity IdentityIn(const struct stat& info);

}  // namespace kirvo
