#include "platform/InputFile.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kirvo {

InputFile::InputFile(int fd) : fd_(fd), buf_(1 << 16) {}

InputFile::InputFile(InputFile&& o) noexcept {
  *this = std::move(o);
}

InputFile& InputFile::operator=(InputFile&& o) noexcept {
  if (this != &o) {
    Close();
    fd_ = o.fd_;
    buf_ = std::move(o.buf_);
    pos_ = o.pos_;
    len_ = o.len_;
    eof_ = o.eof_;
    o.fd_ = -1;
    o.pos_ = o.len_ = 0;
  }
  return *this;
}

InputFile::~InputFile() {
  Close();
}

bool InputFile::Fill() {
  if (fd_ < 0 || eof_) return false;
  for (;;) {
    ssize_t n = read(fd_, buf_.data(), buf_.size());
    if (n > 0) {
      pos_ = 0;
      len_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    eof_ = true;
    return false;
  }
}

void InputFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  pos_ = len_ = 0;
}

}  // namespace kirvo
