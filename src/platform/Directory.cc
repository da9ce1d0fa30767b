#include "platform/Directory.h"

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
  int c;
  while (out.size() < maxBytes && (c = in->Get()) >= 0) out += static_cast<char>(c);
  return out;
}

std::optional<FileError> Directory::Save(std::string_view name, std::string_view bytes) {
  auto out = Create(name);
  if (!out) return out.Error();
  out->Write(bytes);
  return out->Commit();
}

}  // namespace kirvo
