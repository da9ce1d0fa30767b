#pragma once
// The one directory the program works in. Names are matched without regard to case, as on
// the PC: LATIN.ALF, latin.alf and Latin.Alf are one file. A file the program creates
// replaces an existing file of that name in any case, and is otherwise created in upper case.
// Names never carry a path: only this directory is read or written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirvo {

// A failed file operation, ready to be shown to the user.
struct FileError {
  std::string file;
  std::string reason;
};

class Directory {
 public:
  // The path is "." for the program; tests point it at a scratch directory.
  explicit Directory(std::string path = ".");

  const std::string& Path() const { return path_; }

  // The name under which a regular file of this name exists, if one does.
  std::optional<std::string> Resolve(std::string_view name) const;
  bool FileExists(std::string_view name) const { return Resolve(name).has_value(); }
  // The name to create: the existing file's own spelling, else the name in upper case.
  std::string NameToCreate(std::string_view name) const;
  // Full path of a name inside this directory.
  std::string PathOf(std::string_view diskName) const;

  // Regular files whose extension (after the last dot) matches ext in any case, as their
  // names on disk, sorted by byte order.
  std::vector<std::string> FilesWithExtension(std::string_view ext) const;

  // Deletes every regular file of this name, whatever its case. False when one could not be
  // deleted (it is then reported in error).
  bool Remove(std::string_view name, FileError* error = nullptr);

  // Whole file, at most maxBytes of it (the rest is not read).
  std::optional<std::string> ReadAll(std::string_view name, size_t maxBytes = 1 << 24,
                                     FileError* error = nullptr) const;

  // Writes the bytes to a temporary file beside the target, flushes it to disk and renames it
  // over the target; on failure the old file is left as it was.
  std::optional<FileError> Save(std::string_view name, std::string_view bytes);

 private:
  std::string path_;
};

// Sequential buffered reading of one file, byte by byte; memory use does not grow with the
// file's size.
class InputFile {
 public:
  InputFile() = default;
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  static std::optional<InputFile> Open(const Directory& dir, std::string_view name,
                                       FileError* error = nullptr);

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
  void Close();

 private:
  bool Fill();
  int fd_ = -1;
  std::vector<char> buf_;
  size_t pos_ = 0, len_ = 0;
  bool eof_ = false;
};

// A file being written: the bytes go through a buffer into a temporary file beside the
// target, and Commit puts it in the target's place. A file that is never committed (a failed
// or abandoned write) is removed, and the old target stays as it was.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  static std::optional<OutputFile> Create(Directory& dir, std::string_view name,
                                          FileError* error);

  void Write(std::string_view bytes);
  void Put(char c) {
    if (buf_.size() >= kBufferSize) Drain();
    buf_.push_back(c);
  }
  // The first error met so far, if any (writes after an error are dropped).
  const std::optional<FileError>& Error() const { return error_; }
  // Flushes, syncs and renames; returns the first error met, if any.
  std::optional<FileError> Commit();
  const std::string& Name() const { return target_; }

 private:
  static constexpr size_t kBufferSize = 1 << 16;
  void Drain();
  void Abandon();
  int fd_ = -1;
  std::string tempPath_, targetPath_, target_;
  std::string buf_;
  std::optional<FileError> error_;
};

}  // namespace kirvo
