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
#include "engine/RunFiles.h"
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

// The consequence is printed by its length, since a string_view need not end in a null character.
// Nothing after the reason is printed when it is empty.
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
  // The loop does not stop at the first file found: each flag has to be set or cleared, and Run
  // later reads those for the pairs and the singletons.
  for (const ModelFileKind& kind : kModelFileKinds) {
    entry.*kind.flag = world.directory.FileExists(ModelFileName(name, kind.file));
    any = any || entry.*kind.flag;
  }
  return any;
}

// The entries of the list, for the time left of the progress line.
uint64_t CountEntries(const Directory& directory, std::string_view name, bool pairMode, bool utf8) {
  // The list is opened a second time here, so that counting does not use up the input the run
  // reads from. A failure gives 0, as the count serves the progress line alone.
  FileResult<InputFile> input = directory.Open(name);
  if (!input) return 0;
  // The blocks count the entries as the reader would, without reading them.
  ListBlockCutter cutter(*input, pairMode, utf8, std::size_t{1} << 20);
  ListBlock block;
  // The body is empty on purpose: cutting the blocks is what advances the cutter's count, which is
  // complete only after the last block.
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
    // The derivation gets the address of the table held inside this watcher, so the watcher must
    // not move while the derivation is in use. The table writes into stepsText_, which the caller
    // owns and must keep alive as long.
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
  // Closes the entry in the table; a singleton has no verdict and passes null. With a file, the
  // text is written and cleared after each entry, so it never grows beyond one entry's steps.
  // Without one it piles up in the caller's string, which is how a parallel run collects it.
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

// MakeRuleTrace reports its progress through a view; from the command line there is nothing to
// show it on, so both calls do nothing.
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

// Errors outrank warnings: one error gives kExitError however many warnings there are, and
// warnings alone give kExitWrong.
int Check(HeadlessWorld& h, std::FILE* out) {
  PlainNotices notices(h.world, out);
  LoadModel(h.world, notices);
  std::fprintf(out, "%s: %d errors, %d warnings\n", h.catalogue.ModelName.str().c_str(),
               notices.Errors(), notices.Warnings());
  if (notices.Errors() > 0) return kExitError;
  return notices.Warnings() > 0 ? kExitWrong : kExitRight;
}

// One run or trace from the command line, as steps in the order they are taken. A step that
// fails says so on err and the run stops there. Lives for one Run, on the calling thread.
class CommandRun {
 public:
  CommandRun(const CommandLine& command, HeadlessWorld& h, std::FILE* out, std::FILE* err)
      : command_(command),
        h_(h),
        out_(out),
        err_(err),
        pairs_(command.kind == RunKind::kPairBatch),
        inputName_(
            ModelFileName(h.catalogue, pairs_ ? ModelFile::kPairs : ModelFile::kSingletons)) {}

  int Run() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    if (!CreateStepsFile() || !FindList() || !LoadModelWhole() || !OpenList()) return kExitError;
    SetBatchSession();
    if (!CreateResultFiles()) return kExitError;
    const RunOutcome outcome = Derive();
    if (!SaveResults() || !MakeTrace()) return kExitError;
    Report(outcome, std::chrono::duration<double>(Clock::now() - start).count());
    return Status(outcome);
  }

 private:
  // The steps table is refused, or made, before anything else is touched.
  bool CreateStepsFile() {
    if (command_.stepsFile.empty()) return true;
    FileResult<OutputFile> created =
        CreateCommandOutput(command_.stepsFile, command_.directory, h_.session.HelpFileName.view());
    if (!created) {
      Fail(err_, created.Error(), "Nothing was run; earlier results are as they were.");
      return false;
    }
    stepsFile_.emplace(std::move(*created));
    return true;
  }

  bool FindList() {
    const ModelEntry& entry = h_.catalogue.Current();
    if (pairs_ ? entry.hasPairs : entry.hasSingletons) return true;
    Fail(err_, h_.directory.NotAFile(inputName_).value_or(FileError{inputName_, "no such file"}),
         "Nothing was run.");
    return false;
  }

  bool LoadModelWhole() {
    PlainNotices notices(h_.world, err_);
    LoadModel(h_.world, notices);
    if (notices.Errors() == 0) return true;
    std::fprintf(err_, "kirvo: %s: the model did not load whole. Nothing was run.\n",
                 h_.catalogue.ModelName.str().c_str());
    return false;
  }

  bool OpenList() {
    FileResult<InputFile> opened = h_.directory.Open(inputName_);
    if (!opened) {
      Fail(err_, opened.Error(), "Nothing was run.");
      return false;
    }
    input_ = std::move(*opened);
    return true;
  }

  // Batch runs write their files without orthographic or persistent steps; only the steps
  // table follows the options.
  void SetBatchSession() {
    Session& session = h_.session;
    session.batch = true;
    session.pairMode = pairs_;
    session.showOrthographic = false;
    session.showPersistent = false;
  }

  bool CreateResultFiles() {
    if (const std::optional<FileError> failed = files_.Create(h_.directory, command_.kind)) {
      Fail(err_, *failed, "Nothing was run; earlier results are as they were.");
      return false;
    }
    files_.SetUtf8(WordListIsUtf8(h_.directory, inputName_), &h_.world.alphabet.map);
    return true;
  }

  RunOutcome Derive() {
    World& world = h_.world;
    PlainLines cautions(err_, inputName_);
    world.messageLines = &cautions;
    if (stepsFile_) stepsFile_->Write(StepsTable::Header(pairs_));
    const uint64_t total = ProgressMeter::WouldShow(err_)
                               ? CountEntries(h_.directory, inputName_, pairs_, files_.ListIsUtf8())
                               : 0;
    // GOOD.OUT and BAD.OUT of the run before stay until this run's files replace them.
    if (pairs_) {
      changes_.emplace().ReadPrevious(h_.directory);
      changes_->WordsAs(files_);
    }
    const int jobs = JobsOf(command_);
    ProgressMeter meter(err_, total);
    const RunOutcome outcome = jobs == 1 ? DeriveOnOneThread(meter) : DeriveInParallel(meter, jobs);
    meter.Erase();
    world.messageLines = nullptr;
    return outcome;
  }

  RunOutcome DeriveOnOneThread(ProgressMeter& meter) {
    Derivation derivation(h_.world);
    derivation.SetSink(&files_);
    std::string stepsText;
    PlainWatcher watcher(&meter, stepsText, stepsFile_ ? &*stepsFile_ : nullptr);
    if (stepsFile_) watcher.TableSteps(derivation, command_, pairs_);
    return RunBatchLoop(h_.world, derivation, input_, files_, watcher, Changes());
  }

  RunOutcome DeriveInParallel(ProgressMeter& meter, int jobs) {
    ParallelBatch how;
    how.jobs = jobs;
    how.watcher = [this](Derivation& derivation, std::string& side) {
      auto watcher = std::make_unique<PlainWatcher>(nullptr, side, nullptr);
      if (stepsFile_) watcher->TableSteps(derivation, command_, pairs_);
      return watcher;
    };
    how.sideFile = stepsFile_ ? &*stepsFile_ : nullptr;
    how.progress = [&meter](uint64_t entryNumber) { meter.Reached(entryNumber); };
    return RunParallelBatch(h_.world, input_, files_, how, Changes());
  }

  VerdictChanges* Changes() { return changes_ ? &*changes_ : nullptr; }

  bool SaveResults() {
    if (const std::optional<FileError> failed = files_.Commit()) {
      Fail(err_, *failed, "The results of this run were not saved.");
      return false;
    }
    if (changes_) {
      if (const std::optional<FileError> failed = SaveVerdictChanges(h_.directory, *changes_)) {
        Fail(err_, *failed, "The changes since the last run were not saved.");
        return false;
      }
    }
    if (stepsFile_) {
      if (const std::optional<FileError> failed = stepsFile_->Commit()) {
        Fail(err_, *failed, "The steps of this run were not saved.");
        return false;
      }
    }
    return true;
  }

  bool MakeTrace() {
    if (command_.action != Action::kTrace) return true;
    NoTraceView view;
    const std::optional<RuleTraceFailure> failed = MakeRuleTrace(h_.world, command_.kind, view);
    if (!failed) return true;
    Fail(err_, failed->error, failed->consequence);
    return false;
  }

  void Report(const RunOutcome& outcome, double seconds) {
    const std::string name = h_.catalogue.ModelName.str();
    const auto n = [](uint64_t v) { return static_cast<unsigned long long>(v); };
    if (pairs_) {
      std::fprintf(out_, "%s: %llu pairs, %llu right, %llu wrong, %llu set aside, %.2f s\n",
                   name.c_str(), n(outcome.right + outcome.wrong), n(outcome.right),
                   n(outcome.wrong), n(outcome.setAside), seconds);
      std::fprintf(out_, "%s\n", changes_->SummaryLine().c_str());
    } else {
      std::fprintf(out_, "%s: %llu words, %llu derived, %llu set aside, %.2f s\n", name.c_str(),
                   n(outcome.entries), n(outcome.entries - outcome.setAside), n(outcome.setAside),
                   seconds);
    }
    if (h_.backend.waits != 0)
      std::fprintf(err_, "kirvo: internal error: the run asked for %ld keys\n", h_.backend.waits);
  }

  // A list with nothing to judge says so, naming the list, beside its status.
  int Status(const RunOutcome& outcome) {
    const int status = RunStatus(outcome);
    if (status != kExitNothingJudged) return status;
    const std::string what = pairs_ ? "no pair could be judged: " : "no word could be derived: ";
    Fail(err_,
         FileError{inputName_, what + (outcome.entries == 0 ? "the list holds no word"
                                                            : "every entry was set aside")},
         pairs_ ? WithRunFileName("", RunFile::kGoodPairs, " and ") +
                      WithRunFileName("", RunFile::kBadPairs, " are empty.")
                : WithRunFileName("", RunFile::kSingletonOutput, " is empty."));
    return status;
  }

  const CommandLine& command_;
  HeadlessWorld& h_;
  std::FILE* out_;
  std::FILE* err_;
  const bool pairs_;
  const std::string inputName_;
  std::optional<OutputFile> stepsFile_;
  InputFile input_;
  ResultFiles files_;
  std::optional<VerdictChanges> changes_;
};

// The model the command names, as the menu's scan would have chosen it; false, with the
// message said, when it has no file or one of its files is no file.
bool FindModel(HeadlessWorld& h, const std::string& name, const std::string& directory,
               std::FILE* err) {
  if (!ChooseModel(h.world, name)) {
    std::fprintf(err,
                 "kirvo: %s: no model of this name in %s (none of %s.ALF, .MAK, .ORD, "
                 ".PAR, .SNG)\n",
                 name.c_str(), directory.c_str(), name.c_str());
    return false;
  }
  if (const std::optional<FileError> failed = UnreadableModelFile(h.directory, name)) {
    Fail(err, *failed, "Nothing was loaded.");
    return false;
  }
  return true;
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
  if (!FindModel(h, name, command.directory, err)) return kExitError;
  if (command.action == Action::kCheck) return Check(h, out);
  return CommandRun(command, h, out, err).Run();
}

}  // namespace kirvo
