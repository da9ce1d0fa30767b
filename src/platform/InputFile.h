#pragma once
// Sequential buffered reading of one file, byte by byte; memory use does not grow with the
// file's size. Opened through a Directory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kirvo {

class InputFile {
 public:
  InputFile() = default;
  // Takes over an open descriptor (a directory's Open does this).
  explicit InputFile(int fd);
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  bool IsOpen() const { return fd_ >= 0; }
  // Next byte, or -1 at the end of the file (or on a read error, which ends the file too).
  int Get() {
    if (pos_ == len_ && !Fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_++]);
  }
  // Next byte without taking it, or -1.
  int Peek() {
    if (pos_ == len_ && !Fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_]);
  }
  bool AtEnd() { return Peek() < 0; }
  // The bytes read ahead and not yet taken (empty when none are: Peek reads more), for a
  // reader that scans a block at a time; Skip takes n of them.
  std::string_view Buffered() const { return {buf_.data() + pos_, len_ - pos_}; }
  void Skip(std::size_t n) { pos_ += n; }
  // Up to n bytes into `into`, the buffered ones first, else read straight into it; 0 at the
  // end of the file.
  std::size_t Read(char* into, std::size_t n);
  // The bytes still to be read where the file is a regular file (as it is now: it may still
  // grow or shrink), else nothing.
  std::optional<uint64_t> Remaining() const;
  void Close();

 private:
  bool Fill();
  int fd_ = -1;
  std::vector<char> buf_;
  std::size_t pos_ = 0, len_ = 0;
  bool eof_ = false;
};

}  // namespace kirvo
