/*
 * Repeats write(2) on what remains until nothing is left; empty input succeeds without a call.
 */
#include "platform/DescriptorWrite.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kirvo {

std::optional<std::string> WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A zero result sets no errno, so ENOSPC stands in.
    if (n <= 0) return std::strerror(n < 0 ? errno : ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return std::nullopt;
}

}  // namespace kirvo
