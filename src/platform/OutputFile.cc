#include "platform/OutputFile.h"

#include <utility>

namespace kirvo {

OutputFile::OutputFile(std::string name, std::unique_ptr<OutputSink> sink)
    : sink_(std::move(sink)), target_(std::move(name)) {
  buf_.reserve(kBufferSize);
}

void OutputFile::Write(std::string_view bytes) {
  if (buf_.size() + bytes.size() > kBufferSize) Drain();
  buf_.append(bytes);
  if (buf_.size() >= kBufferSize) Drain();
}

void OutputFile::Drain() {
  if (!error_ && sink_ && !buf_.empty()) error_ = sink_->Write(buf_);
  buf_.clear();
}

std::optional<FileError> OutputFile::Commit() {
  if (!sink_) return error_ ? error_ : FileError{target_, "file is not open"};
  Drain();
  if (!error_) error_ = sink_->Commit();
  sink_.reset();
  return error_;
}

}  // namespace kirvo
