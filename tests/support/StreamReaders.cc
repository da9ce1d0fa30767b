#include "support/StreamReaders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace kirvo::testing {

StreamReaders::StreamReaders(const std::string& fifoPath) {
  // Without a writer yet, a reader opens at once only when it does not wait for one.
  if (mkfifo(fifoPath.c_str(), 0600) != 0) std::abort();
  fifoReader_ = open(fifoPath.c_str(), O_RDONLY | O_NONBLOCK);
  if (fifoReader_ < 0 || pipe(pipe_) != 0) std::abort();
}

StreamReaders::~StreamReaders() {
  close(fifoReader_);
  close(pipe_[0]);
  close(pipe_[1]);
}

std::string StreamReaders::Take(int reader, std::size_t most) {
  std::string bytes(most, '\0');
  const ssize_t got = read(reader, bytes.data(), bytes.size());
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

}  // namespace kirvo::testing
