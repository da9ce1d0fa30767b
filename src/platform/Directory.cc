#include "platform/Directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kirvo {

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string Reason(int err) { return std::strerror(err); }

// Names of the regular files in a directory, sorted.
std::vector<std::string> RegularFiles(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = opendir(path.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    struct stat st;
    std::string full = path + "/" + n;
    if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

Directory::Directory(std::string path) : path_(std::move(path)) {}

std::string Directory::PathOf(std::string_view diskName) const {
  return path_ + "/" + std::string(diskName);
}

std::optional<std::string> Directory::Resolve(std::string_view name) const {
  if (!IsPlainName(name)) return std::nullopt;
  // The exact spelling first: it is the common case and costs no directory listing.
  struct stat st;
  if (stat(PathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) return std::string(name);
  for (const auto& n : RegularFiles(path_))
    if (SameName(n, name)) return n;
  return std::nullopt;
}

std::string Directory::NameToCreate(std::string_view name) const {
  if (auto existing = Resolve(name)) return *existing;
  std::string upper(name);
  for (char& c : upper) c = Upper(c);
  return upper;
}

std::vector<std::string> Directory::FilesWithExtension(std::string_view ext) const {
  std::vector<std::string> out;
  for (const auto& n : RegularFiles(path_)) {
    auto dot = n.rfind('.');
    if (dot != std::string::npos && SameName(std::string_view(n).substr(dot + 1), ext))
      out.push_back(n);
  }
  return out;
}

bool Directory::Remove(std::string_view name, FileError* error) {
  if (!IsPlainName(name)) return true;
  bool ok = true;
  for (const auto& n : RegularFiles(path_)) {
    if (!SameName(n, name)) continue;
    if (unlink(PathOf(n).c_str()) != 0) {
      ok = false;
      if (error) *error = FileError{n, Reason(errno)};
    }
  }
  return ok;
}

std::optional<std::string> Directory::ReadAll(std::string_view name, size_t maxBytes,
                                              FileError* error) const {
  auto in = InputFile::Open(*this, name, error);
  if (!in) return std::nullopt;
  std::string out;
  int c;
  while (out.size() < maxBytes && (c = in->Get()) >= 0) out += static_cast<char>(c);
  return out;
}

std::optional<FileError> Directory::Save(std::string_view name, std::string_view bytes) {
  FileError err;
  auto out = OutputFile::Create(*this, name, &err);
  if (!out) return err;
  out->Write(bytes);
  return out->Commit();
}

// ---- InputFile

InputFile::InputFile(InputFile&& o) noexcept { *this = std::move(o); }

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

InputFile::~InputFile() { Close(); }

std::optional<InputFile> InputFile::Open(const Directory& dir, std::string_view name,
                                         FileError* error) {
  auto disk = dir.Resolve(name);
  if (!disk) {
    if (error) *error = FileError{std::string(name), "file not found"};
    return std::nullopt;
  }
  int fd = open(dir.PathOf(*disk).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = FileError{*disk, Reason(errno)};
    return std::nullopt;
  }
  InputFile f;
  f.fd_ = fd;
  f.buf_.resize(1 << 16);
  return f;
}

bool InputFile::Fill() {
  if (fd_ < 0 || eof_) return false;
  for (;;) {
    ssize_t n = read(fd_, buf_.data(), buf_.size());
    if (n > 0) {
      pos_ = 0;
      len_ = static_cast<size_t>(n);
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

// ---- OutputFile

OutputFile::OutputFile(OutputFile&& o) noexcept { *this = std::move(o); }

OutputFile& OutputFile::operator=(OutputFile&& o) noexcept {
  if (this != &o) {
    Abandon();
    fd_ = o.fd_;
    tempPath_ = std::move(o.tempPath_);
    targetPath_ = std::move(o.targetPath_);
    target_ = std::move(o.target_);
    buf_ = std::move(o.buf_);
    error_ = std::move(o.error_);
    o.fd_ = -1;
  }
  return *this;
}

OutputFile::~OutputFile() { Abandon(); }

std::optional<OutputFile> OutputFile::Create(Directory& dir, std::string_view name,
                                             FileError* error) {
  if (!IsPlainName(name)) {
    if (error) *error = FileError{std::string(name), "not a plain file name"};
    return std::nullopt;
  }
  std::string target = dir.NameToCreate(name);
  std::string targetPath = dir.PathOf(target);
  struct stat st;
  if (stat(targetPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (error) *error = FileError{target, "a directory or other non-file has that name"};
    return std::nullopt;
  }
  std::string tempTemplate = dir.PathOf("." + target + ".XXXXXX");
  std::vector<char> tmpl(tempTemplate.begin(), tempTemplate.end());
  tmpl.push_back('\0');
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    if (error) *error = FileError{target, Reason(errno)};
    return std::nullopt;
  }
  fchmod(fd, 0644);
  // Keep the permissions of a file being replaced.
  if (stat(targetPath.c_str(), &st) == 0) fchmod(fd, st.st_mode & 07777);
  OutputFile f;
  f.fd_ = fd;
  f.tempPath_ = tmpl.data();
  f.targetPath_ = targetPath;
  f.target_ = target;
  f.buf_.reserve(kBufferSize);
  return f;
}

void OutputFile::Write(std::string_view bytes) {
  if (buf_.size() + bytes.size() > kBufferSize) Drain();
  if (bytes.size() >= kBufferSize) {
    buf_.append(bytes);
    Drain();
  } else {
    buf_.append(bytes);
  }
}

void OutputFile::Drain() {
  size_t done = 0;
  while (!error_ && fd_ >= 0 && done < buf_.size()) {
    ssize_t n = write(fd_, buf_.data() + done, buf_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = FileError{target_, Reason(n < 0 ? errno : ENOSPC)};
      break;
    }
    done += static_cast<size_t>(n);
  }
  buf_.clear();
}

std::optional<FileError> OutputFile::Commit() {
  if (fd_ < 0) return error_ ? error_ : FileError{target_, "file is not open"};
  Drain();
  if (!error_ && fsync(fd_) != 0) error_ = FileError{target_, Reason(errno)};
  if (close(fd_) != 0 && !error_) error_ = FileError{target_, Reason(errno)};
  fd_ = -1;
  if (!error_ && rename(tempPath_.c_str(), targetPath_.c_str()) != 0)
    error_ = FileError{target_, Reason(errno)};
  if (error_) unlink(tempPath_.c_str());
  tempPath_.clear();
  return error_;
}

void OutputFile::Abandon() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) unlink(tempPath_.c_str());
  tempPath_.clear();
}

}  // namespace kirvo
