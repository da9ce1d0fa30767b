/*
 * Puts injected faults in front of a real directory on disk. Remove, Open and Create first ask
 * FaultFor for a matching fault and go to the disk only when there is none. Write and commit
 * faults strike later, so Create wraps the real output file in a FaultySink that carries them.
 * Resolve and FilesWithExtension pass straight through.
 */
#include "support/FaultyDirectory.h"

#include <memory>

#include "platform/FileNames.h"

namespace kirvo::testing {

namespace {

// Passes bytes on to the real file until the fault strikes.
class FaultySink final : public OutputSink {
 public:
  FaultySink(std::string name, OutputFile inner, std::optional<Fault> write,
             std::optional<Fault> commit)
      : name_(std::move(name)),
        inner_(std::move(inner)),
        write_(std::move(write)),
        commit_(std::move(commit)) {}

  std::optional<FileError> Write(std::string_view bytes) override {
    // While a write fault is set, written_ never exceeds afterBytes, so the subtraction below
    // cannot wrap. With afterBytes 10 and 8 bytes written, a 5-byte write passes on 2 bytes and
    // fails; later non-empty writes fail with nothing added.
    if (write_ && written_ + bytes.size() > write_->afterBytes) {
      // What fits still reaches the disk, as it would on a full one.
      inner_.Write(bytes.substr(0, write_->afterBytes - written_));
      written_ = write_->afterBytes;
      return FileError{name_, write_->reason};
    }
    written_ += bytes.size();
    inner_.Write(bytes);
    return inner_.Error();
  }

  std::optional<FileError> Commit() override {
    // The real file is given up: its temporary file goes and the old target stays.
    if (commit_) return FileError{name_, commit_->reason};
    return inner_.Commit();
  }

 private:
  std::string name_;
  OutputFile inner_;
  std::optional<Fault> write_, commit_;
  uint64_t written_ = 0;
};

// The sink needs its own copy because FaultFor points into faults_, which Inject may reallocate
// and Heal empties. A file already created therefore keeps its faults.
std::optional<Fault> Copy(const Fault* fault) {
  return fault ? std::optional<Fault>(*fault) : std::nullopt;
}

}  // namespace

const Fault* FaultyDirectory::FaultFor(FileOperation operation, std::string_view name) const {
  // The first match in order of injection wins, so a fault for every file hides a later one for a
  // single file.
  for (const Fault& f : faults_)
    if (f.operation == operation && (f.file.empty() || SameFileName(f.file, name))) return &f;
  return nullptr;
}

std::optional<std::string> FaultyDirectory::Resolve(std::string_view name) const {
  return disk_.Resolve(name);
}

std::vector<std::string> FaultyDirectory::FilesWithExtension(std::string_view ext) const {
  return disk_.FilesWithExtension(ext);
}

std::optional<FileError> FaultyDirectory::Remove(std::string_view name) {
  if (const Fault* f = FaultFor(FileOperation::kRemove, name))
    return FileError{Resolve(name).value_or(std::string(name)), f->reason};
  return disk_.Remove(name);
}

FileResult<InputFile> FaultyDirectory::Open(std::string_view name) const {
  if (const Fault* f = FaultFor(FileOperation::kOpen, name))
    return FileError{Resolve(name).value_or(std::string(name)), f->reason};
  return disk_.Open(name);
}

FileResult<OutputFile> FaultyDirectory::Create(std::string_view name) {
  if (const Fault* f = FaultFor(FileOperation::kCreate, name))
    return FileError{NameToCreate(name), f->reason};
  FileResult<OutputFile> real = disk_.Create(name);
  if (!real) return real;
  // The name is taken before *real is moved into the sink.
  std::string target = real->Name();
  auto sink = std::make_unique<FaultySink>(target, std::move(*real),
                                           Copy(FaultFor(FileOperation::kWrite, name)),
                                           Copy(FaultFor(FileOperation::kCommit, name)));
  return OutputFile(std::move(target), std::move(sink));
}

}  // namespace kirvo::testing
