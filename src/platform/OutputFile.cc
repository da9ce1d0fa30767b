/*
 * Buffers output on its way to a sink and keeps the first error, after which nothing more is sent.
 * Sync and Commit drain the buffer before they call the sink.
 */
#include "platform/OutputFile.h"

#include <utility>

namespace kirvo {

OutputFile::OutputFile(std::string name, std::unique_ptr<OutputSink> sink)
    : sink_(std::move(sink)),
      target_(std::move(name)),
      buf_(new char[kBufferSize]),
      capacity_(kBufferSize) {}

OutputFile::OutputFile(OutputFile&& other) noexcept {
  *this = std::move(other);
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    // Replacing the sink destroys the one held before, which discards its bytes if they were not
    // committed.
    sink_ = std::move(other.sink_);
    target_ = std::move(other.target_);
    buf_ = std::move(other.buf_);
    used_ = std::exchange(other.used_, 0);
    // With capacity 0 the source no longer touches its lost buffer.
    capacity_ = std::exchange(other.capacity_, 0);
    error_ = std::move(other.error_);
  }
  return *this;
}

void OutputFile::WriteThrough(std::string_view bytes) {
  // Older bytes go first to keep the order: with 60000 buffered, a piece of 10000 sends those and
  // is then buffered itself.
  Drain();
  if (bytes.size() < capacity_) {
    std::copy_n(bytes.data(), bytes.size(), buf_.get());
    used_ = bytes.size();
  } else if (!error_ && sink_) {
    // More than a buffer's worth goes to the sink as it is.
    error_ = sink_->Write(bytes);
  }
}

void OutputFile::Drain() {
  if (!error_ && sink_ && used_ != 0) error_ = sink_->Write({buf_.get(), used_});
  // Emptied even after an error, so Put has room again.
  used_ = 0;
}

std::optional<FileError> OutputFile::Sync() {
  if (!sink_) return error_ ? error_ : FileError{target_, "file is not open"};
  Drain();
  if (!error_) error_ = sink_->Sync();
  return error_;
}

std::optional<FileError> OutputFile::Commit() {
  if (!sink_) return error_ ? error_ : FileError{target_, "file is not open"};
  Drain();
  if (!error_) error_ = sink_->Commit();
  // Destroying the sink ends the file: a further Commit without an earlier error reports that it
  // is not open.
  sink_.reset();
  return error_;
}

}  // namespace kirvo
