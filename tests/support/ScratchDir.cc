/*
 * Makes a uniquely named directory under the system's temporary path and deletes the whole tree
 * when the object goes. The other methods join a name to that path and go straight to the disk,
 * keeping no state but the path.
 */
#include "support/ScratchDir.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace kirvo::testing {

ScratchDir::ScratchDir() {
  std::string base = std::filesystem::temp_directory_path() / "kirvo-test-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable buffer ending in a null byte.
  std::vector<char> tmpl(base.begin(), base.end());
  tmpl.push_back('\0');
  if (mkdtemp(tmpl.data()) == nullptr) std::abort();
  path_ = tmpl.data();
}

ScratchDir::~ScratchDir() {
  // Errors go into ec and are not looked at, so a failed cleanup step does not fail the test.
  std::error_code ec;
  // A test may have taken write permission away; give it back so the tree can go.
  for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
    std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  // The iterator above visits only what is inside the directory, not the directory itself.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::Write(std::string_view name, std::string_view bytes) const {
  // Binary mode keeps CR LF as given; an existing file is replaced.
  std::ofstream out(path_ + "/" + std::string(name), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchDir::Read(std::string_view name) const {
  std::ifstream in(path_ + "/" + std::string(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool ScratchDir::Exists(std::string_view name) const {
  return std::filesystem::exists(path_ + "/" + std::string(name));
}

std::vector<std::string> ScratchDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so sorting lets tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kirvo::testing
