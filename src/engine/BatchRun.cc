/*
 * Runs a batch from the input file to the saved results. RunBatch sets up the screen, the
 * derivation and, for pairs, the record of the previous verdicts, then hands over to RunBatchLoop.
 * The loop reads an entry, derives it, judges it if it is a pair, and passes the result to the
 * files and the watcher. Nothing is put in place until the loop has ended: RunBatch then commits
 * the result files, and only if that succeeds saves the verdict changes and shows the closing box.
 */
#include "engine/BatchRun.h"

#include <climits>

#include "engine/Derivation.h"
#include "engine/InputWords.h"
#include "engine/PairVerdict.h"
#include "engine/RunFiles.h"
#include "platform/Cp437.h"
#include "platform/Utf8Text.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"
#include "ui/MessageBox.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

// Verdicts start in this column whatever the length of the pair, so they line up down the list.
constexpr int kVerdictColumn = 64;

void ShowInterruptBox(Console& console) {
  console.SetWindow(10, 22, Screen::kColumns, Screen::kRows);
  console.GotoXY(1, 1);
  console.Write("┌───────────────────────────────────────────────────────────┐"_cp);
  console.GotoXY(1, 2);
  console.Write("│  Press any key to interrupt this Batch run.               │"_cp);
  console.GotoXY(1, 3);
  console.Write("└───────────────────────────────────────────────────────────┘"_cp);
}

// Below the box, on the bottom line, what changed since the run before (a Pair Batch).
void ShowClosingBox(World& world, const std::string& changesLine) {
  Console& console = world.console;
  console.FullWindow();
  console.SetWindow(1, 20, Screen::kColumns, Screen::kRows);
  console.ClearWindow();
  // The widths inside the frames.
  constexpr int kPairInner = 46, kSingletonInner = 49;
  if (world.session.pairMode) {
    console.WriteLine("┌──────────────────────────────────────────────┐"_cp);
    console.WriteLine("│  Pair Batch run completed or interrupted.    │"_cp);
    console.WriteLine(
        FramedText(WithRunFileName("  See results in files ", RunFile::kGoodPairs, " and ") +
                       WithRunFileName("", RunFile::kBadPairs, "."),
                   kPairInner));
    console.WriteLine("│  Press any key to continue.                  │"_cp);
    console.WriteLine("└──────────────────────────────────────────────┘"_cp);
  } else {
    console.WriteLine("┌─────────────────────────────────────────────────┐"_cp);
    console.WriteLine("│  Singleton Batch run completed or interrupted.  │"_cp);
    console.WriteLine(
        FramedText(WithRunFileName("  See results in file ", RunFile::kSingletonOutput, "."),
                   kSingletonInner));
    console.WriteLine("│  Press any key to continue.                     │"_cp);
    console.WriteLine("└─────────────────────────────────────────────────┘"_cp);
  }
  if (!changesLine.empty()) {
    // Rows count from the top of the window: the box fills rows 1 to 5 and the window starts at
    // screen row 20, so row 6 is screen row 25.
    console.GotoXY(1, 6);
    // One character less than the window's width, which keeps the text from running over the right
    // edge.
    console.Write(changesLine.substr(0, Screen::kColumns - 1));
  }
  WaitForAnyKey(world);
}

void ShowPairLine(Console& console, const ListEntry& entry, PairVerdict verdict) {
  console.Write(" ");
  console.WriteLetters(entry.etymon.text.view());
  console.Write(" > ");
  console.WriteLetters(entry.reflex.text.view());
  console.GotoXY(kVerdictColumn, console.WhereY());
  console.WriteLine(verdict == PairVerdict::kOkay ? "TESTED OKAY." : "TESTED   WRONG.");
}

void ShowSingletonLine(Console& console, const ListEntry& entry) {
  console.Write(" ");
  console.WriteLetters(entry.etymon.text.view());
  console.WriteLine();
}

// The menu's view of the run: every word on the list window, a key stops the run.
class ScreenWatcher : public BatchWatcher {
 public:
  explicit ScreenWatcher(World& world) : world_(world) {}
  bool Stopped() override {
    // KeyPressed only looks; the key is then read away, or it would answer the wait in the closing
    // box and dismiss it unseen.
    if (!world_.console.KeyPressed()) return false;
    WaitForAnyKey(world_);
    return true;
  }
  void PairJudged(const ListEntry& entry, PairVerdict verdict) override {
    ShowPairLine(world_.console, entry, verdict);
  }
  void SingletonDerived(const ListEntry& entry) override {
    ShowSingletonLine(world_.console, entry);
  }

 private:
  World& world_;
};

}  // namespace

std::string DerivedForm(Derivation& derivation, const SegmentWord& word) {
  RenderedWord rendered;
  RenderWord(word, derivation.Coding(), rendered);
  std::string form(rendered.letters.view());
  if (!rendered.deviation.empty()) form += " " + rendered.deviation.str();
  return form;
}

// Ends at a stop, at the end of the list or at a write error. Only a stop sets interrupted; the
// outcome does not tell the other two apart, so a caller learns of a write error from the files.
RunOutcome RunBatchLoop(World& world, Derivation& derivation, InputFile& input, ResultFiles& files,
                        BatchWatcher& watcher, VerdictChanges* changes) {
  const Session& session = world.session;
  RunOutcome outcome;
  const LetterSet letters(world.alphabet.LetterString.view());
  TextSource source(input);
  WordListReader reader(source, session.pairMode, &letters);
  // Has to come before the first read, so that the whole list is decoded in the same way.
  if (files.ListIsUtf8()) reader.ReadAsUtf8(files.Map());
  ListEntry entry;
  SegmentWord derivedWord;
  uint64_t derived = 0;
  for (;;) {
    // Asked before reading, so a stop does not take an entry from the list that would then count
    // as read but not derived.
    if (watcher.Stopped()) {
      outcome.interrupted = true;
      if (changes != nullptr) changes->Interrupted();
      break;
    }
    const bool read = ReadInputWord(world, reader, entry);
    // Taken before the end test, so that entries the reader passed over during its last, fruitless
    // read are counted too.
    outcome.entries = reader.EntriesRead();
    if (!read) break;
    // Set before Derive, because in RunBatch the files are also the derivation's sink and can
    // receive output during that call.
    files.SetWordNumber(entry.number);
    watcher.Deriving(entry);
    // The entry number can be larger than an int holds. The derivation gets INT_MAX from there on,
    // while the files get the full number.
    derivation.Derive(entry.etymon.text.view(),
                      entry.number > INT_MAX ? INT_MAX : static_cast<int>(entry.number));
    ++derived;
    watcher.Derived(entry, derivation);
    if (session.pairMode) {
      // These views point into entry, which the next read reuses, so they are good for this round
      // only.
      const std::string_view etymon = entry.etymon.text.view(), reflex = entry.reflex.text.view();
      const EarlierVerdict before =
          changes != nullptr ? changes->Next(etymon, reflex) : EarlierVerdict::kUnknown;
      // Only a pair right before can become wrong: only then is its derived form kept.
      const PairVerdict verdict =
          before == EarlierVerdict::kRight
              ? JudgePair(world, derivation, entry.reflex.text.view(), derivedWord)
              : JudgePair(world, derivation, entry.reflex.text.view());
      // Any verdict other than kOkay counts as wrong, both in the totals and in the choice of
      // result file.
      const bool okay = verdict == PairVerdict::kOkay;
      if (changes != nullptr) {
        // The derived form is passed only for a pair that went from right to wrong; in the other
        // cases derivedWord was not filled for this pair, and an empty string goes instead.
        changes->Judged(before, okay, etymon, reflex,
                        before == EarlierVerdict::kRight && !okay
                            ? DerivedForm(derivation, derivedWord)
                            : std::string());
      }
      files.PairLine(okay, entry.etymon.text.view(), entry.reflex.text.view());
      ++(okay ? outcome.right : outcome.wrong);
      watcher.PairJudged(entry, verdict);
    } else {
      watcher.SingletonDerived(entry);
    }
    // A full disk shows at once; going on would only lose more of the run.
    if (files.FirstError()) break;
  }
  // Entries read but never derived: with 10 read and 8 derived, 2 were set aside.
  outcome.setAside = outcome.entries - derived;
  return outcome;
}

std::optional<FileError> SaveVerdictChanges(Directory& directory, const VerdictChanges& changes) {
  return directory.Save(RunFileName(RunFile::kChanges), changes.FileText());
}

RunOutcome RunBatch(World& world, InputFile& input, ResultFiles& files) {
  // A named local, so it lasts until the function returns and covers the closing box as well as
  // the loop.
  const InterruptsAsKeys ctrlCStopsTheRun(world.console);
  Console& console = world.console;
  ShowInterruptBox(console);
  // The list scrolls in rows 1 to 19 only, which leaves the interrupt box, drawn from row 22 down,
  // standing during the run.
  console.SetWindow(1, 1, Screen::kColumns, 19);

  Derivation derivation(world);
  derivation.SetSink(&files);
  ScreenWatcher watcher(world);
  // GOOD.OUT and BAD.OUT of the run before stay until this run's files replace them.
  std::optional<VerdictChanges> changes;
  if (world.session.pairMode) {
    // The old verdicts have to be read before Commit below puts this run's files in their place. A
    // Singleton run leaves changes empty, and the loop then gets a null pointer.
    changes.emplace().ReadPrevious(world.directory);
    changes->WordsAs(files);
  }
  RunOutcome outcome =
      RunBatchLoop(world, derivation, input, files, watcher, changes ? &*changes : nullptr);
  // An interrupted run is committed too. If the commit fails, the changes are not saved either, so
  // the changes file never describes results that were not put in place.
  if (const std::optional<FileError> failed = files.Commit()) {
    console.FullWindow();
    ShowFileError(world, *failed, "The results of this run were not saved.");
  } else {
    // Stays true even if saving the changes fails below, since the result files are already in
    // place.
    outcome.saved = true;
    std::optional<FileError> changesFailed;
    if (changes) changesFailed = SaveVerdictChanges(world.directory, *changes);
    // The summary is shown only when the changes file was written; otherwise the line stays blank
    // and the error box follows once a key is pressed.
    ShowClosingBox(world, changes && !changesFailed ? changes->SummaryLine() : std::string());
    if (changesFailed) {
      console.FullWindow();
      ShowFileError(world, *changesFailed, "The changes since the last run were not saved.");
    }
  }
  console.FullWindow();
  return outcome;
}

}  // namespace kirvo
