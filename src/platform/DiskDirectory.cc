/*
 * Finds files by listing the directory and comparing names, and replaces them through a temporary
 * renamed into place. The listings rest on EntriesWhere, narrowed by a predicate, and are made
 * anew for each call. Create and CreateExactly settle the target's name and meet in CreateAs,
 * which gives the OutputFile a TemporaryFileSink; Write, an optional Sync and one Commit then
 * carry the bytes to the target.
 */
#include "platform/DiskDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/DescriptorWrite.h"
#include "platform/FileNames.h"
#include "platform/LeftoverTemporaries.h"
#include "platform/TemporaryFiles.h"
#include "platform/TemporaryNames.h"

namespace kirvo {

namespace {

std::string Reason(int err) {
  return std::strerror(err);
}

// Names of the entries of a directory for which `keep` holds, given what each leads to
// (links followed), sorted.
template <typename Keep>
std::vector<std::string> EntriesWhere(const std::string& path, Keep keep) {
  std::vector<std::string> names;
  DIR* d = opendir(path.c_str());
  // A directory that cannot be opened looks the same to callers as an empty one.
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    struct stat st;
    std::string full = path + "/" + n;
    // An entry that has vanished since readdir, or a link leading nowhere, fails stat and is left
    // out whatever the predicate says.
    if (stat(full.c_str(), &st) == 0 && keep(st)) names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> RegularFiles(const std::string& path) {
  return EntriesWhere(path, [](const struct stat& st) { return S_ISREG(st.st_mode); });
}

// A hidden temporary file beside the target, renamed over it on commit.
class TemporaryFileSink final : public OutputSink {
 public:
  TemporaryFileSink(TemporaryFiles::Created temp, std::string target, std::string targetPath)
      : temp_(std::move(temp)), target_(std::move(target)), targetPath_(std::move(targetPath)) {}
  ~TemporaryFileSink() override { Abandon(); }

  std::optional<FileError> Write(std::string_view bytes) override {
    // Errors carry the target's name, since the temporary's would mean nothing to the user.
    if (std::optional<std::string> failed = WriteAllTo(temp_.fd, bytes))
      return FileError{target_, std::move(*failed)};
    return std::nullopt;
  }

  std::optional<FileError> Sync() override {
    if (fsync(temp_.fd) != 0) return FileError{target_, Reason(errno)};
    synced_ = true;
    return std::nullopt;
  }

  std::optional<FileError> Commit() override {
    std::optional<FileError> error;
    // The bytes must be on disk before the rename, or a crash could leave the target's name on
    // incomplete contents. The first error is kept, and close runs even after a failed fsync.
    if (!synced_ && fsync(temp_.fd) != 0) error = FileError{target_, Reason(errno)};
    if (close(temp_.fd) != 0 && !error) error = FileError{target_, Reason(errno)};
    // Cleared even when close failed, so that Abandon cannot close a descriptor number that may
    // since have been reused.
    temp_.fd = -1;
    if (!error && rename(temp_.path.c_str(), targetPath_.c_str()) != 0)
      error = FileError{target_, Reason(errno)};
    if (!error) {
      // After the rename nothing is left under the temporary's path; clearing the slot keeps
      // Abandon from unlinking it.
      TemporaryFiles::Forget(temp_.slot);
      temp_.slot = -1;
    }
    Abandon();
    return error;
  }

 private:
  // Can run in any state and more than once: fd -1 means already closed, slot -1 means no
  // temporary is left to remove. The unlink comes before Forget so that the file stays listed
  // while it exists.
  void Abandon() {
    if (temp_.fd >= 0) close(temp_.fd);
    temp_.fd = -1;
    if (temp_.slot < 0) return;
    unlink(temp_.path.c_str());
    TemporaryFiles::Forget(temp_.slot);
    temp_.slot = -1;
  }

  TemporaryFiles::Created temp_;
  std::string target_, targetPath_;
  bool synced_ = false;
};

}  // namespace

DiskDirectory::DiskDirectory(std::string path) : path_(std::move(path)) {}

std::string DiskDirectory::PathOf(std::string_view diskName) const {
  return path_ + "/" + std::string(diskName);
}

std::optional<std::string> DiskDirectory::Resolve(std::string_view name) const {
  if (!IsPlainFileName(name)) return std::nullopt;
  // The exact spelling first: it is the common case and costs no directory listing.
  struct stat st;
  if (stat(PathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) return std::string(name);
  // The list is sorted by bytes, so capitals win when several spellings exist: with LATIN.ALF and
  // latin.alf on disk, Latin.Alf resolves to LATIN.ALF.
  for (const auto& n : RegularFiles(path_))
    if (SameFileName(n, name)) return n;
  return std::nullopt;
}

std::vector<std::string> DiskDirectory::FilesWithExtension(std::string_view ext) const {
  std::vector<std::string> out;
  for (const auto& n : RegularFiles(path_)) {
    auto dot = n.rfind('.');
    // Only the last dot counts: A.B.ALF has the extension ALF, and a name without a dot is passed
    // over.
    if (dot != std::string::npos && SameFileName(std::string_view(n).substr(dot + 1), ext))
      out.push_back(n);
  }
  return out;
}

std::optional<FileError> DiskDirectory::Remove(std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  std::optional<FileError> error;
  // The list is complete before the first unlink. A link to a regular file is listed too, and
  // unlink takes away the link, not what it leads to.
  for (const auto& n : RegularFiles(path_)) {
    if (SameFileName(n, name) && unlink(PathOf(n).c_str()) != 0)
      error = FileError{n, Reason(errno)};
  }
  return error;
}

std::optional<FileError> DiskDirectory::NotAFile(std::string_view name) const {
  if (!IsPlainFileName(name) || Resolve(name)) return std::nullopt;
  // Directories are tried first for the more exact reason; the second pass accepts any entry, such
  // as a FIFO or a socket.
  for (const auto& n :
       EntriesWhere(path_, [](const struct stat& st) { return S_ISDIR(st.st_mode); }))
    if (SameFileName(n, name)) return FileError{n, "is a directory"};
  for (const auto& n : EntriesWhere(path_, [](const struct stat&) { return true; }))
    if (SameFileName(n, name)) return FileError{n, "is not a regular file"};
  return std::nullopt;
}

std::vector<std::string> DiskDirectory::NamesOf(FileIdentity file) const {
  return EntriesWhere(path_, [file](const struct stat& st) {
    return S_ISREG(st.st_mode) && IdentityIn(st) == file;
  });
}

FileResult<InputFile> DiskDirectory::Open(std::string_view name) const {
  auto disk = Resolve(name);
  if (!disk) {
    if (std::optional<FileError> other = NotAFile(name)) return *other;
    return FileError{std::string(name), "file not found"};
  }
  int fd = open(PathOf(*disk).c_str(), O_RDONLY | O_CLOEXEC);
  // Can still fail after Resolve found the file, for want of read permission or because it was
  // removed in between.
  if (fd < 0) return FileError{*disk, Reason(errno)};
  return InputFile(fd);
}

FileResult<OutputFile> DiskDirectory::Create(std::string_view name) {
  if (!IsPlainFileName(name)) return FileError{std::string(name), "not a plain file name"};
  return CreateAs(NameToCreate(name));
}

FileResult<OutputFile> DiskDirectory::CreateExactly(std::string_view name) {
  if (!IsPlainFileName(name)) return FileError{std::string(name), "not a plain file name"};
  // A file named on the command line may lie outside the working directory, which the start
  // of the program cleared of dead runs' temporaries: its own directory is cleared now.
  RemoveLeftoverTemporaries(path_);
  return CreateAs(std::string(name));
}

FileResult<OutputFile> DiskDirectory::CreateAs(std::string target) {
  std::string targetPath = PathOf(target);
  struct stat st;
  // st is read only when this holds: a file of mode 0100640 passes 0640 on to the temporary, a new
  // file gets 0644.
  const bool replacing = stat(targetPath.c_str(), &st) == 0;
  // Refused here, before any bytes are written, rather than at the rename.
  if (replacing && !S_ISREG(st.st_mode))
    return FileError{target, "a directory or other non-file has that name"};
  int err = 0;
  // Made in the target's own directory because rename cannot cross file systems.
  auto temp = TemporaryFiles::Create(PathOf(TemporaryNameTemplate(target)), err);
  // What fails is the file beside the target, which may well exist where this one cannot be
  // made (a read-only directory, /proc).
  if (!temp) return FileError{target, "no temporary file can be made beside it: " + Reason(err)};
  // Keep the permissions of a file being replaced.
  fchmod(temp->fd, replacing ? (st.st_mode & 07777) : 0644);
  // target is copied into both arguments: their order of evaluation is unspecified, so moving it
  // into one could leave the other empty.
  return OutputFile(
      target, std::make_unique<TemporaryFileSink>(std::move(*temp), target, std::move(targetPath)));
}

}  // namespace kirvo
