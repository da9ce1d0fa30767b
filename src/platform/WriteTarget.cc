#include "platform/WriteTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/DescriptorWrite.h"
#include "platform/DiskDirectory.h"
#include "platform/FileNames.h"

namespace kirvo {

namespace {

// The descriptor of this process a path stands for, or -1. Opening such a path anew would
// start writing at the beginning of whatever the descriptor leads to; a copy of the
// descriptor writes on where the process's own writes go.
int OwnDescriptor(std::string_view path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!path.starts_with(prefix)) continue;
    const std::string_view digits = path.substr(prefix.size());
    int fd = -1;
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (failed == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return fd;
  }
  return -1;
}

// The last name of the path its links lead to; empty when it cannot be told.
std::string LinkedName(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  if (!real) return {};
  const std::string_view resolved = real.get();
  return std::string(resolved.substr(resolved.rfind('/') + 1));
}

// Bytes written straight to a device, a FIFO or a descriptor: nothing to put in place.
class DirectSink final : public OutputSink {
 public:
  DirectSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  ~DirectSink() override {
    if (fd_ >= 0) close(fd_);
  }
  DirectSink(const DirectSink&) = delete;
  DirectSink& operator=(const DirectSink&) = delete;

  std::optional<FileError> Write(std::string_view bytes) override {
    if (std::optional<std::string> failed = WriteAllTo(fd_, bytes))
      return FileError{name_, std::move(*failed)};
    return std::nullopt;
  }
  std::optional<FileError> Commit() override {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return FileError{name_, std::strerror(errno)};
    return std::nullopt;
  }

 private:
  int fd_;
  std::string name_;
};

}  // namespace

FileResult<WriteTarget> LocateWriteTarget(const std::string& path,
                                          const std::string& workingDirectory) {
  WriteTarget target;
  target.path = path;
  const std::string full = path.starts_with('/') ? path : workingDirectory + "/" + path;
  const std::size_t slash = full.rfind('/');
  target.directory = slash == 0 ? "/" : full.substr(0, slash);
  target.name = full.substr(slash + 1);
  if (!IsPlainFileName(target.name)) return FileError{path, "is no file name"};
  target.names.push_back(target.name);

  struct stat directoryInfo {};
  int failure = 0;
  if (stat(target.directory.c_str(), &directoryInfo) != 0)
    failure = errno;
  else if (!S_ISDIR(directoryInfo.st_mode))
    failure = ENOTDIR;
  if (failure != 0) {
    const std::size_t given = path.rfind('/');
    const std::string shown = given == 0 ? "/" : path.substr(0, given);
    if (failure == ENOENT) return FileError{path, "there is no directory \"" + shown + "\""};
    return FileError{path, "\"" + shown + "\": " + std::strerror(failure)};
  }
  const DiskDirectory working(workingDirectory);
  // The program takes names in any case: a new spelling of a file's name is that file.
  if (IdentityOf(workingDirectory) == IdentityIn(directoryInfo))
    target.namesInWorkingDirectory.push_back(working.Resolve(target.name).value_or(target.name));

  struct stat info {};
  target.descriptor = OwnDescriptor(full);
  if (target.descriptor >= 0) {
    if (fstat(target.descriptor, &info) != 0) return FileError{path, std::strerror(errno)};
    target.direct = true;
  } else if (stat(full.c_str(), &info) != 0) {
    if (errno != ENOENT) return FileError{path, std::strerror(errno)};
    return target;  // a new file (or a link to none, which the rename replaces)
  }
  if (S_ISDIR(info.st_mode)) return FileError{path, "is a directory"};
  if (!S_ISREG(info.st_mode)) {
    target.direct = true;
    return target;  // a device or a FIFO is no file of a model's
  }
  if (std::string linked = LinkedName(full); !linked.empty() && linked != target.name)
    target.names.push_back(std::move(linked));
  std::vector<std::string>& there = target.namesInWorkingDirectory;
  for (std::string& name : working.NamesOf(IdentityIn(info)))
    if (std::find(there.begin(), there.end(), name) == there.end())
      there.push_back(std::move(name));
  return target;
}

FileResult<OutputFile> CreateWriteTarget(const WriteTarget& target) {
  if (!target.direct) {
    DiskDirectory directory(target.directory);
    FileResult<OutputFile> created = directory.CreateExactly(target.name);
    if (!created) return FileError{target.path, created.Error().reason};
    return created;
  }
  const int fd = target.descriptor >= 0
                     ? fcntl(target.descriptor, F_DUPFD_CLOEXEC, 3)
                     : open((target.directory + "/" + target.name).c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return FileError{target.path, std::strerror(errno)};
  return OutputFile(target.name, std::make_unique<DirectSink>(fd, target.path));
}

}  // namespace kirvo
