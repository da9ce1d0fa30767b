#include "cli/Commands.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

#include "cli/HeadlessWorld.h"
#include "cli/PlainMessages.h"
#include "cli/ProgressMeter.h"
#include "cli/StepsTable.h"
#include "engine/BatchRun.h"
#include "engine/CommandOutputs.h"
#include "engine/ListBlocks.h"
#include "engine/ParallelBatch.h"
#include "engine/RuleTrace.h"
#include "model/LoadModel.h"
#include "model/ModelFiles.h"
#include "model/ModelMap.h"
#include "model/ModelScan.h"
#include "platform/AvailableCores.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "platform/PathKinds.h"
#include "platform/ThreadTeam.h"

namespace kirvo {

namespace {

void Fail(std::FILE* err, const FileError& error, std::string_view consequence = {}) {
  std::fprintf(err, "kirvo: %s: %s", Cp437ToUtf8(error.file).c_str(), error.reason.c_str());
  if (!consequence.empty())
    std::fprintf(err, ". %.*s", static_cast<int>(consequence.size()), consequence.data());
  std::fputc('\n', err);
}

// The model's entry as the menu's scan would have made it; false when it has no file at all.
bool ChooseModel(World& world, std::string_view name) {
  ModelCatalogue& catalogue = world.catalogue;
  catalogue.ModelName = name;
  catalogue.CurrentModel = kNewModelEntry + 1;
  ModelEntry& entry = catalogue.Current();
  entry.name = name;
  bool any = false;
  for (const ModelFileKind& kind : kModelFileKinds) {
    entry.*kind.flag = world.directory.FileExists(ModelFileName(name, kind.file));
    any = any || entry.*kind.flag;
  }
  return any;
}

// The entries of the list, for the time left of the progress line.
uint64_t CountEntries(const Directory& directory, std::string_view name, bool pairMode, bool utf8) {
  FileResult<InputFile> input = directory.Open(name);
  if (!input) return 0;
  // The blocks count the entries as the reader would, without reading them.
  ListBlockCutter cutter(*input, pairMode, utf8, std::size_t{1} << 20);
  ListBlock block;
  while (cutter.Next(block)) {
  }
  return cutter.EntriesRead();
}

// A run from the command line shows nothing of the words and is never stopped by a key.
// Without a meter nothing shows the progress; without a file the steps stay in the text.
class PlainWatcher : public BatchWatcher {
 public:
  PlainWatcher(ProgressMeter* meter, std::string& stepsText, OutputFile* stepsFile)
      : meter_(meter), stepsText_(stepsText), stepsFile_(stepsFile) {}
  // The steps of the derivation go to the table, as the command's options say.
  void TableSteps(Derivation& derivation, const CommandLine& command, bool pairs) {
    steps_.emplace(stepsText_, derivation, pairs, &derivation.CodedAlphabet().map);
    steps_->showOrthographic = command.showOrthographic;
    steps_->showPersistent = command.showPersistent;
    derivation.SetStepSink(&*steps_);
  }
  bool Stopped() override { return false; }
  void Deriving(const ListEntry& entry) override {
    if (steps_) steps_->BeginEntry(entry);
  }
  void Derived(const ListEntry& entry, Derivation&) override {
    if (meter_ != nullptr) meter_->Update(entry.number);
    if (steps_) steps_->Derived();
  }
  void PairJudged(const ListEntry&, PairVerdict verdict) override { EndEntry(&verdict); }
  void SingletonDerived(const ListEntry&) override { EndEntry(nullptr); }

 private:
  void EndEntry(const PairVerdict* verdict) {
    if (!steps_) return;
    steps_->EndEntry(verdict);
    if (stepsFile_ == nullptr) return;
    stepsFile_->Write(stepsText_);
    stepsText_.clear();
  }

  ProgressMeter* meter_;
  std::string& stepsText_;
  OutputFile* stepsFile_;
  std::optional<StepsTable> steps_;
};

class NoTraceView : public RuleTraceView {
 public:
  void Begin() override {}
  void Progress(std::string_view, std::string_view, std::string_view) override {}
};

// Right only when every entry of the list was judged right (or derived): an entry set aside is
// no right pair, and a list with nothing to judge is no success.
int RunStatus(const RunOutcome& outcome) {
  if (outcome.setAside == outcome.entries) return kExitNothingJudged;
  return outcome.wrong > 0 || outcome.setAside > 0 ? kExitWrong : kExitRight;
}

// A file of the model that is there but is no file (a directory of that name) is no file the
// model lacks: loading without it would run another model.
std::optional<FileError> UnreadableModelFile(const DiskDirectory& directory,
                                             std::string_view name) {
  for (const ModelFileKind& kind : kModelFileKinds) {
    if (kind.file == ModelFile::kPairs || kind.file == ModelFile::kSingletons) continue;
    if (std::optional<FileError> failed = directory.NotAFile(ModelFileName(name, kind.file)))
      return failed;
  }
  return directory.NotAFile(MapFileName(name));
}

int JobsOf(const CommandLine& command) {
  return command.jobs > 0 ? command.jobs : AvailableCores();
}

int Check(HeadlessWorld& h, std::FILE* out) {
  PlainNotices notices(h.world, out);
  LoadModel(h.world, notices);
  std::fprintf(out, "%s: %d errors, %d warnings\n", h.catalogue.ModelName.str().c_str(),
               notices.Errors(), notices.Warnings());
  if (notices.Errors() > 0) return kExitError;
  return notices.Warnings() > 0 ? kExitWrong : kExitRight;
}

int Run(const CommandLine& command, HeadlessWorld& h, std::FILE* out, std::FILE* err) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  World& world = h.world;
  const bool pairs = command.kind == RunKind::kPairBatch;
  // The steps table is refused, or made, before anything else is touched.
  std::optional<OutputFile> stepsFile;
  if (!command.stepsFile.empty()) {
    FileResult<OutputFile> created =
        CreateCommandOutput(command.stepsFile, command.directory, h.session.HelpFileName.view());
    if (!created) {
      Fail(err, created.Error(), "Nothing was run; earlier results are as they were.");
      return kExitError;
    }
    stepsFile.emplace(std::move(*created));
  }
  const std::string inputName =
      ModelFileName(h.catalogue, pairs ? ModelFile::kPairs : ModelFile::kSingletons);
  if (!(pairs ? h.catalogue.Current().hasPairs : h.catalogue.Current().hasSingletons)) {
    Fail(err, h.directory.NotAFile(inputName).value_or(FileError{inputName, "no such file"}),
         "Nothing was run.");
    return kExitError;
  }
  PlainNotices notices(world, err);
  LoadModel(world, notices);
  if (notices.Errors() > 0) {
    std::fprintf(err, "kirvo: %s: the model did not load whole. Nothing was run.\n",
                 h.catalogue.ModelName.str().c_str());
    return kExitError;
  }
  FileResult<InputFile> input = h.directory.Open(inputName);
  if (!input) {
    Fail(err, input.Error(), "Nothing was run.");
    return kExitError;
  }
  Session& session = h.session;
  session.batch = true;
  session.pairMode = pairs;
  // Batch runs write their files without orthographic or persistent steps; only the steps
  // table follows the options.
  session.showOrthographic = false;
  session.showPersistent = false;

  ResultFiles files;
  if (const std::optional<FileError> failed = files.Create(h.directory, command.kind)) {
    Fail(err, *failed, "Nothing was run; earlier results are as they were.");
    return kExitError;
  }
  files.SetUtf8(WordListIsUtf8(h.directory, inputName), &world.alphabet.map);
  PlainLines cautions(err, inputName);
  world.messageLines = &cautions;
  if (stepsFile) stepsFile->Write(StepsTable::Header(pairs));
  const uint64_t total = ProgressMeter::WouldShow(err)
                             ? CountEntries(h.directory, inputName, pairs, files.ListIsUtf8())
                             : 0;
  // GOOD.OUT and BAD.OUT of the run before stay until this run's files replace them.
  std::optional<VerdictChanges> changes;
  if (pairs) {
    changes.emplace().ReadPrevious(h.directory);
    changes->WordsAs(files);
  }
  VerdictChanges* changed = changes ? &*changes : nullptr;
  const int jobs = JobsOf(command);
  RunOutcome outcome;
  ProgressMeter meter(err, total);
  if (jobs == 1) {
    Derivation derivation(world);
    derivation.SetSink(&files);
    std::string stepsText;
    PlainWatcher watcher(&meter, stepsText, stepsFile ? &*stepsFile : nullptr);
    if (stepsFile) watcher.TableSteps(derivation, command, pairs);
    outcome = RunBatchLoop(world, derivation, *input, files, watcher, changed);
  } else {
    ParallelBatch how;
    how.jobs = jobs;
    how.watcher = [&](Derivation& derivation, std::string& side) {
      auto watcher = std::make_unique<PlainWatcher>(nullptr, side, nullptr);
      if (stepsFile) watcher->TableSteps(derivation, command, pairs);
      return watcher;
    };
    how.sideFile = stepsFile ? &*stepsFile : nullptr;
    how.progress = [&meter](uint64_t entryNumber) { meter.Reached(entryNumber); };
    outcome = RunParallelBatch(world, *input, files, how, changed);
  }
  meter.Erase();
  world.messageLines = nullptr;
  if (const std::optional<FileError> failed = files.Commit()) {
    Fail(err, *failed, "The results of this run were not saved.");
    return kExitError;
  }
  if (changes) {
    if (const std::optional<FileError> failed = SaveVerdictChanges(h.directory, *changes)) {
      Fail(err, *failed, "The changes since the last run were not saved.");
      return kExitError;
    }
  }
  if (stepsFile) {
    if (const std::optional<FileError> failed = stepsFile->Commit()) {
      Fail(err, *failed, "The steps of this run were not saved.");
      return kExitError;
    }
  }
  if (command.action == Action::kTrace) {
    NoTraceView view;
    if (const std::optional<RuleTraceFailure> failed = MakeRuleTrace(world, command.kind, view)) {
      Fail(err, failed->error, failed->consequence);
      return kExitError;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const std::string name = h.catalogue.ModelName.str();
  const auto n = [](uint64_t v) { return static_cast<unsigned long long>(v); };
  if (pairs) {
    std::fprintf(out, "%s: %llu pairs, %llu right, %llu wrong, %llu set aside, %.2f s\n",
                 name.c_str(), n(outcome.right + outcome.wrong), n(outcome.right), n(outcome.wrong),
                 n(outcome.setAside), seconds);
    std::fprintf(out, "%s\n", changes->SummaryLine().c_str());
  } else {
    std::fprintf(out, "%s: %llu words, %llu derived, %llu set aside, %.2f s\n", name.c_str(),
                 n(outcome.entries), n(outcome.entries - outcome.setAside), n(outcome.setAside),
                 seconds);
  }
  if (h.backend.waits != 0)
    std::fprintf(err, "kirvo: internal error: the run asked for %ld keys\n", h.backend.waits);
  const int status = RunStatus(outcome);
  if (status == kExitNothingJudged) {
    const std::string what = pairs ? "no pair could be judged: " : "no word could be derived: ";
    Fail(err,
         FileError{inputName, what + (outcome.entries == 0 ? "the list holds no word"
                                                           : "every entry was set aside")},
         pairs ? "GOOD.OUT and BAD.OUT are empty." : "SINGLE.OUT is empty.");
  }
  return status;
}

}  // namespace

int RunCommand(const CommandLine& command, std::FILE* out, std::FILE* err) {
  if (!IsDirectory(command.directory)) {
    std::fprintf(err, "kirvo: %s: no such directory\n", command.directory.c_str());
    return kExitError;
  }
  // The workers of a parallel run start while the model is found and loaded (the calling
  // thread is one of them).
  if (command.action != Action::kCheck && JobsOf(command) > 1) PrepareThreads(JobsOf(command) - 1);
  HeadlessWorld h(command.directory);
  std::string name = command.model;
  UpperCaseString(name);
  if (!ChooseModel(h.world, name)) {
    std::fprintf(err,
                 "kirvo: %s: no model of this name in %s (none of %s.ALF, .MAK, .ORD, "
                 ".PAR, .SNG)\n",
                 name.c_str(), command.directory.c_str(), name.c_str());
    return kExitError;
  }
  if (const std::optional<FileError> failed = UnreadableModelFile(h.directory, name)) {
    Fail(err, *failed, "Nothing was loaded.");
    return kExitError;
  }
  if (command.action == Action::kCheck) return Check(h, out);
  return Run(command, h, out, err);
}

}  // namespace kirvo
