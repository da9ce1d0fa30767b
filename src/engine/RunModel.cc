/*
 * Carries one run from request to outcome. The kind of run sets the session flags, then the result
 * files are created, and control goes either to the loop that asks for a word, derives it with the
 * files as sink and waits for a key, or to the batch driver with the caller's input. When creating
 * the files fails, no word is derived and the default outcome goes back.
 */
#include "engine/RunModel.h"

#include "engine/BatchRun.h"
#include "engine/Derivation.h"
#include "engine/InputWords.h"
#include "engine/ResultFiles.h"
#include "engine/TypedWord.h"
#include "model/ModelFiles.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

namespace {

constexpr std::string_view kNotRun = "The run was not made; earlier results are as they were.";

// Whether the trace of the run was saved.
bool RunInteractive(World& world, ResultFiles& files) {
  Console& console = world.console;
  Derivation derivation(world);
  derivation.SetSink(&files);
  for (;;) {
    const std::string etymon = PromptForWord(world);
    if (etymon.empty()) break;
    derivation.Derive(etymon, 0);
    console.FullWindow();
    console.GotoXY(1, Screen::kRows);
    WriteBlinking(world, ">>>  ");
    console.Write("Spacebar = Input another word.     Any other key = Return to Edit/Run.");
    const PcKey key = WaitForAnyKey(world);
    if (key.ch != key::kSpace) break;
  }
  // Reached also when Esc ends the very first prompt, so the files are committed even if no word
  // was derived.
  if (const std::optional<FileError> failed = files.Commit()) {
    ShowFileError(world, *failed, "The trace of this run was not saved.");
    return false;
  }
  return true;
}

}  // namespace

RunOutcome RunModel(World& world, const RunRequest& request) {
  Session& session = world.session;
  const RunKind kind = request.kind;
  // Tested before the session flags are set or a file is created, so a refused batch request
  // leaves both as they were.
  if (kind != RunKind::kInteractive && (request.input == nullptr || !request.input->IsOpen()))
    return {};
  session.batch = kind != RunKind::kInteractive;
  session.pairMode = kind == RunKind::kPairBatch;
  NormalColours(world);
  ResultFiles files;
  if (const std::optional<FileError> failed = files.Create(world.directory, kind)) {
    world.console.FullWindow();
    ShowFileError(world, *failed, kNotRun);
    return {};
  }
  if (kind != RunKind::kInteractive)
    files.SetUtf8(
        WordListIsUtf8(world.directory,
                       ModelFileName(world.catalogue, session.pairMode ? ModelFile::kPairs
                                                                       : ModelFile::kSingletons)),
        &world.alphabet.map);
  RunOutcome outcome;
  if (kind == RunKind::kInteractive) {
    outcome.saved = RunInteractive(world, files);
  } else {
    outcome = RunBatch(world, *request.input, files);
  }
  world.console.FullWindow();
  return outcome;
}

}  // namespace kirvo
