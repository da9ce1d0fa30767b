/*
 * Turns a path given by the user into an output file, or into a FileError saying why not.
 * CreateCommandOutput locates the target once, has RefusedOutput judge it by its names alone, and
 * creates it only when no check objects. Nothing is kept between calls.
 */
#include "engine/CommandOutputs.h"

#include <algorithm>

#include "model/ModelFiles.h"
#include "platform/FileNames.h"

namespace kirvo {

namespace {

constexpr std::string_view kCharacterMapExtension = "MAP";

bool IsModelFileName(std::string_view name) {
  // The last dot decides: NOTES.PAR.TXT has the extension TXT and passes, while a bare .PAR counts
  // as a model file.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = name.substr(dot + 1);
  return SameFileName(extension, kCharacterMapExtension) ||
         std::any_of(kModelFileKinds.begin(), kModelFileKinds.end(),
                     [extension](const ModelFileKind& kind) {
                       return SameFileName(extension, kind.extension);
                     });
}

bool IsRunFileName(std::string_view name) {
  return std::any_of(kRunFileNames.begin(), kRunFileNames.end(),
                     [name](std::string_view run) { return SameFileName(name, run); });
}

FileError Refusal(const WriteTarget& target, std::string_view name, std::string_view what) {
  std::string reason = "is ";
  // The matched name is shown only where it differs from the target's own, so the message tells
  // which file the path really meets.
  if (name != target.name) reason += std::string(name) + ", ";
  reason += what;
  reason += ", which no command writes over";
  return FileError{target.path, std::move(reason)};
}

}  // namespace

std::optional<FileError> RefusedOutput(const WriteTarget& target, std::string_view helpFile) {
  for (const std::string& name : target.namesInWorkingDirectory) {
    if (IsModelFileName(name)) return Refusal(target, name, "a file of a model");
    if (IsRunFileName(name)) return Refusal(target, name, "a file the runs write");
    if (SameFileName(name, helpFile)) return Refusal(target, name, "the help file");
  }
  // These names are tested by extension alone, since run files and the help file are protected
  // only in the working directory.
  for (const std::string& name : target.names)
    if (IsModelFileName(name)) return Refusal(target, name, "a file of a model");
  return std::nullopt;
}

FileResult<OutputFile> CreateCommandOutput(const std::string& path,
                                           const std::string& workingDirectory,
                                           std::string_view helpFile) {
  FileResult<WriteTarget> target = LocateWriteTarget(path, workingDirectory);
  if (!target) return target.Error();
  // Tests the same located target that is created next, so a refusal leaves the disk untouched.
  if (std::optional<FileError> refused = RefusedOutput(*target, helpFile)) return *refused;
  return CreateWriteTarget(*target);
}

}  // namespace kirvo
