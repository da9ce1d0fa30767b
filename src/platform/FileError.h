#pragma once
// The one shape of a file failure. An action (save, remove, commit) answers
// std::optional<FileError>, empty when it succeeded; an operation that yields something (an
// open file, a file's bytes) answers a FileResult holding either that or the FileError.
#include <optional>
#include <string>
#include <utility>

namespace kirvo {

// A failed file operation, ready to be shown to the user.
struct FileError {
  std::string file;
  std::string reason;
};

template <typename T>
class [[nodiscard]] FileResult {
 public:
  // Implicit both ways, so that an operation returns its value or its error as it is.
  FileResult(T value) : value_(std::move(value)) {}
  FileResult(FileError error) : error_(std::move(error)) {}

  bool has_value() const { return value_.has_value(); }
  explicit operator bool() const { return value_.has_value(); }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Why there is no value; empty when there is one.
  const FileError& Error() const { return error_; }

 private:
  std::optional<T> value_;
  FileError error_;
};

}  // namespace kirvo
