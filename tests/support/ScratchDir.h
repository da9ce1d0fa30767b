#pragma once
// A fresh empty directory for one test, removed with everything in it afterwards.
#include <string>
#include <string_view>
#include <vector>

namespace kirvo::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  // Writes a file directly (bytes as given), bypassing the program's own file layer.
  void Write(std::string_view name, std::string_view bytes) const;
  // Reads a file directly; empty when it does not exist.
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Every name in it, hidden ones too, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string path_;
};

}  // namespace kirvo::testing
