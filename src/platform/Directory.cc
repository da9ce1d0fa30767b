/*
 * Reads and saves whole files and picks a new file's name, on top of the virtual Resolve, Open and
 * Create that a kind of directory supplies.
 */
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
  // Read straight into the text, in steps that grow with it.
  for (std::size_t had = 0; had < maxBytes;) {
    // While reads come back full the steps run 64, 64, 128, 256 KiB, cut to what maxBytes leaves.
    const std::size_t step = std::min(maxBytes - had, std::max<std::size_t>(had, 1 << 16));
    out.resize(had + step);
    const std::size_t got = in->Read(out.data() + had, step);
    had += got;
    out.resize(had);
    if (got == 0) break;
  }
  return out;
}

std::optional<FileError> Directory::Save(std::string_view name, std::string_view bytes) {
  auto out = Create(name);
  if (!out) return out.Error();
  // A failed write needs no check here: the file keeps its first error and Commit returns it.
  out->Write(bytes);
  return out->Commit();
}

}  // namespace kirvo
