/*
 * Asks the system about paths, streams and the running executable, answering false or empty when a
 * call fails.
 */
#include "platform/PathKinds.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace kirvo {

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsTerminal(std::FILE* stream) {
  const int fd = fileno(stream);
  return fd >= 0 && isatty(fd) == 1;
}

std::string ExecutableDirectory() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  // readlink adds no terminating NUL, so the length comes from its result.
  std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return {};
  // /usr/bin/prog gives /usr/bin, while /prog keeps its slash and gives /.
  return exe.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace kirvo
