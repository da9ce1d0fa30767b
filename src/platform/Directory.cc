#include "platform/Directory.h"

#include <algorithm>

#include "platform/FileNames.h"

namespace kirvo {

std::string Directory::NameToCreate(std::string_view name) const {
  if (auto existing = Resolve(name)) return *existing;
  return UpperCaseFileName(name);
}

FileResult<std::string> Directory::ReadAll(std::string_view name, std::size_t maxBytes) const {
  auto in = Open(name);
  if (!in) return in.Error();
  std::string out;
  // Peek fills the buffer when it is used up; Buffered then holds all that was read ahead.
  while (out.size() < maxBytes && in->Peek() >= 0) {
    const std::string_view block = in->Buffered();
    const std::size_t n = std::min(block.size(), maxBytes - out.size());
    out.append(block.substr(0, n));
    in->Skip(n);
  }
  return out;
}

std::optional<FileError> Directory::Save(std::string_view name, std::string_view bytes) {
  auto out = Create(name);
  if (!out) return out.Error();
  out->Write(bytes);
  return out->Commit();
}

}  // namespace kirvo
