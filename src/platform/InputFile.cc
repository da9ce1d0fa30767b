/*
 * Reads a file through a 64 KiB buffer that Get and Peek refill by Fill, while Read empties the
 * buffer and then bypasses it. The object owns its descriptor, and eof_ stops further reads once
 * one has ended or failed.
 */
#include "platform/InputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    // The source loses the descriptor, or both objects would close it.
    o.fd_ = -1;
    o.pos_ = o.len_ = 0;
  }
  return *this;
}

InputFile::~InputFile() {
  Close();
}

// Called only when the buffer is used up, as it overwrites it from the start.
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

std::size_t InputFile::Read(char* into, std::size_t n) {
  if (pos_ < len_) {
    // May return fewer than n bytes although more follow, so only 0 means the end.
    const std::size_t taken = std::min(n, len_ - pos_);
    std::copy_n(buf_.data() + pos_, taken, into);
    pos_ += taken;
    return taken;
  }
  if (fd_ < 0 || eof_) return 0;
  for (;;) {
    const ssize_t got = read(fd_, into, n);
    if (got > 0) return static_cast<std::size_t>(got);
    if (got < 0 && errno == EINTR) continue;
    eof_ = true;
    return 0;
  }
}

std::optional<uint64_t> InputFile::Remaining() const {
  struct stat info {};
  if (fd_ < 0 || fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const off_t at = lseek(fd_, 0, SEEK_CUR);
  if (at < 0) return std::nullopt;
  const uint64_t size = static_cast<uint64_t>(info.st_size);
  const uint64_t read = static_cast<uint64_t>(at);
  // The descriptor stands past the buffered bytes, so they are added back: of 100000 bytes with
  // 65536 read and 10 taken, 34464 + 65526 = 99990 remain.
  return (size > read ? size - read : 0) + (len_ - pos_);
}

void InputFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  pos_ = len_ = 0;
}

}  // namespace kirvo
