#pragma once
// A directory on disk that fails the operations a test chooses, with the reason it chooses:
// creating a file, writing past a number of bytes (a full disk), putting a written file in
// place, removing one, opening one. Everything else goes to the real directory, so what a
// failure leaves behind is what the disk holds.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DiskDirectory.h"

namespace kirvo::testing {

enum class FileOperation { kOpen, kCreate, kWrite, kCommit, kRemove };

struct Fault {
  FileOperation operation;
  std::string reason;
  // The file it strikes, in any case; empty for every file.
  std::string file = {};
  // For kWrite: the bytes each file takes before the disk is full.
  uint64_t afterBytes = 0;
};

class FaultyDirectory final : public Directory {
 public:
  explicit FaultyDirectory(std::string path) : disk_(std::move(path)) {}

  void Inject(Fault fault) { faults_.push_back(std::move(fault)); }
  void Heal() { faults_.clear(); }

  std::optional<std::string> Resolve(std::string_view name) const override;
  std::vector<std::string> FilesWithExtension(std::string_view ext) const override;
  std::optional<FileError> Remove(std::string_view name) override;
  FileResult<InputFile> Open(std::string_view name) const override;
  FileResult<OutputFile> Create(std::string_view name) override;

 private:
  const Fault* FaultFor(FileOperation operation, std::string_view name) const;

  DiskDirectory disk_;
  std::vector<Fault> faults_;
};

}  // namespace kirvo::testing
