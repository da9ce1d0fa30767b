#include "platform/LeftoverTemporaries.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kirvo {

bool WriterMayBeAlive(const TemporaryOwner& owner) {
  if (kill(owner.pid, 0) != 0 && errno == ESRCH) return false;
  // The pid is taken (or cannot be told, on any other error): by the same process only if
  // it started when the writer did.
  const std::optional<ProcessStart> start = StartOfProcess(owner.pid);
  if (!start) return true;
  if (start->ended) return false;
  return owner.start == 0 || start->ticks == owner.start;
}

int RemoveLeftoverTemporaries(const std::string& directoryPath) {
  DIR* directory = opendir(directoryPath.c_str());
  if (directory == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(directory)) {
    const std::optional<TemporaryName> name = ReadTemporaryName(entry->d_name);
    if (!name) continue;
    const std::string path = directoryPath + "/" + entry->d_name;
    struct stat st;
    // Never through a link, never another user's file, never anything but a file.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
    if (WriterMayBeAlive(name->owner)) continue;
    if (unlink(path.c_str()) == 0) ++removed;
  }
  closedir(directory);
  return removed;
}

}  // namespace kirvo
