#pragma once
// A file being written: the bytes go through a buffer to a sink that keeps them apart from
// the target (on disk, a temporary file beside it), and Commit puts them in the target's
// place. A file that is never committed (a failed or abandoned write) leaves the old target
// as it was. Created through a Directory.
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
};

class OutputFile {
 public:
  OutputFile() = default;
  // `name` is the target's name as it is (or will be) on disk.
  OutputFile(std::string name, std::unique_ptr<OutputSink> sink);

  void Write(std::string_view bytes);
  void Put(char c) {
    if (buf_.size() >= kBufferSize) Drain();
    buf_.push_back(c);
  }
  // The first error met so far, if any (writes after an error are dropped).
  const std::optional<FileError>& Error() const { return error_; }
  // Flushes and puts the file in place; returns the first error met, if any.
  std::optional<FileError> Commit();
  const std::string& Name() const { return target_; }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  void Drain();
  std::unique_ptr<OutputSink> sink_;
  std::string target_;
  std::string buf_;
  std::optional<FileError> error_;
};

}  // namespace kirvo
