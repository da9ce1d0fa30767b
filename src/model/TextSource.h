#pragma once
// A model text file being read byte by byte, from disk or from memory. A Ctrl-Z byte ends the
// text as the end of the file does: nothing after it is ever seen.
#include <cstdint>
#include <string_view>

#include "platform/Directory.h"

namespace kirvo {

class TextSource {
 public:
  explicit TextSource(InputFile& file) : file_(&file) {}
  explicit TextSource(std::string_view bytes) : bytes_(bytes) {}

  // Next byte, or -1 at the end of the text.
  int Get() {
    int c = Peek();
    if (c >= 0) {
      if (file_) {
        file_->Get();
      } else {
        ++pos_;
      }
      last_ = c;
    }
    return c;
  }
  // The byte the last Get took, -1 before the first (Skip leaves it alone).
  int LastTaken() const { return last_; }
  // Next byte without taking it, or -1.
  int Peek() {
    if (ended_) return -1;
    int c =
        file_ ? file_->Peek() : (pos_ < bytes_.size() ? static_cast<uint8_t>(bytes_[pos_]) : -1);
    if (c < 0 || c == kCtrlZ) {
      ended_ = true;
      return -1;
    }
    return c;
  }
  bool AtEnd() { return Peek() < 0; }
  // The bytes that can be taken at once, a Ctrl-Z among them (empty at the end of the text),
  // for a reader that scans a block at a time; it must stop at a Ctrl-Z, so that Peek finds
  // it. Skip takes n of them.
  std::string_view Buffered() {
    if (Peek() < 0) return {};
    return file_ ? file_->Buffered() : bytes_.substr(pos_);
  }
  void Skip(std::size_t n) {
    if (file_) {
      file_->Skip(n);
    } else {
      pos_ += n;
    }
  }
  static constexpr int kCtrlZ = 0x1A;

 private:
  InputFile* file_ = nullptr;
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  int last_ = -1;
};

}  // namespace kirvo
