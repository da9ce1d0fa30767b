#pragma once
// A file being written: the bytes go through a buffer to a sink that keeps them apart from
// the target (on disk, a temporary file beside it), and Commit puts them in the target's
// place. A file that is never committed (a failed or abandoned write) leaves the old target
// as it was. Created through a Directory.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileError.h"

namespace kirvo {

// Where an OutputFile's bytes go. Destroying a sink that was not committed throws its bytes
// away.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // All the bytes, or the reason they could not be written.
  virtual std::optional<FileError> Write(std::string_view bytes) = 0;
  // Makes the bytes durable and puts them in the target's place; after a failure the old
  // target is as it was.
  virtual std::optional<FileError> Commit() = 0;
  // Makes the bytes durable without putting them in place yet, so that several files can wait
  // for the disk at once and all be put in place after; Commit then only puts them in place.
  virtual std::optional<FileError> Sync() { return std::nullopt; }
};

class OutputFile {
 public:
  OutputFile() = default;
  // `name` is the target's name as it is (or will be) on disk.
  OutputFile(std::string name, std::unique_ptr<OutputSink> sink);
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;

  // Inline, with one copy into the buffer: a batch run writes a few short pieces per word.
  void Write(std::string_view bytes) {
    if (bytes.size() <= capacity_ - used_) {
      std::copy_n(bytes.data(), bytes.size(), buf_.get() + used_);
      used_ += bytes.size();
      return;
    }
    WriteThrough(bytes);
  }
  void Put(char c) {
    if (used_ == capacity_) {
      Drain();
      if (capacity_ == 0) return;
    }
    buf_[used_++] = c;
  }
  // A piece gathered elsewhere, written as it is after what is buffered: no copy.
  void WriteGathered(std::string_view bytes) {
    Drain();
    if (!error_ && sink_ && !bytes.empty()) error_ = sink_->Write(bytes);
  }
  // What is buffered goes to the sink now.
  void Flush() { Drain(); }
  // The first error met so far, if any (writes after an error are dropped).
  const std::optional<FileError>& Error() const { return error_; }
  // Flushes and makes the bytes durable (see OutputSink::Sync); the first error met, if any.
  std::optional<FileError> Sync();
  // Flushes and puts the file in place; returns the first error met, if any.
  std::optional<FileError> Commit();
  const std::string& Name() const { return target_; }

 private:
  // Larger buffers save nothing measurable, and a full disk would show later in a run.
  static constexpr std::size_t kBufferSize = 1 << 16;
  void WriteThrough(std::string_view bytes);
  void Drain();
  std::unique_ptr<OutputSink> sink_;
  std::string target_;
  std::unique_ptr<char[]> buf_;
  std::size_t used_ = 0, capacity_ = 0;  // capacity 0: no buffer, and nothing is kept
  std::optional<FileError> error_;
};

}  // namespace kirvo
