#pragma once
// What a Pair Batch changed: the verdicts the run before left in GOOD.OUT and BAD.OUT, read
// before the run replaces them, against this run's verdicts. Both files hold their pairs in
// the order of the list, so the run's pairs are matched with them as they come, without a
// table of all pairs: each pair is the next line of GOOD.OUT or the next of BAD.OUT. When the
// run's pairs are not the last run's (the first run, the pairs file edited since, or a run
// stopped half-way), nothing is compared and the text says so.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ResultFiles.h"
#include "platform/Directory.h"

namespace kirvo {

enum class ChangesBasis {
  kFirstRun,      // no GOOD.OUT or BAD.OUT from a run before
  kPairsChanged,  // the files hold other pairs than this run judged
  kCompared,
};

enum class EarlierVerdict { kRight, kWrong, kUnknown };

class VerdictChanges {
 public:
  // The words are given as the run codes them (code page 437) and matched and written as the
  // run's files write them (in UTF-8, for a UTF-8 list or a model with a character map).
  void WordsAs(const ResultFiles& files) { files_ = &files; }

  // GOOD.OUT and BAD.OUT as they are before the run: their lines "etymon > reflex". They are
  // kept open and read as the run goes, so a run replacing them still reads the old ones.
  void ReadPrevious(const Directory& directory);
  void ReadPrevious(std::string good, std::string bad);

  // Before a pair is judged: its verdict in the run before (kUnknown once the pairs no longer
  // match). A pair now wrong whose earlier verdict was right is listed with its derived form,
  // which the caller then renders.
  EarlierVerdict Next(std::string_view etymon, std::string_view reflex);
  // After it is judged.
  void Judged(EarlierVerdict before, bool okay, std::string_view etymon, std::string_view reflex,
              std::string_view derived);
  // The same for a part of the run judged elsewhere, in list order, given as its files have
  // it: `good` and `bad` the lines the part wrote to GOOD.OUT and BAD.OUT, `okay` the
  // verdicts of its pairs, `wrongForms` the derived forms of its wrong pairs (code page 437).
  void JudgedLines(std::string_view good, std::string_view bad, const std::vector<bool>& okay,
                   const std::vector<std::string>& wrongForms);
  // Whether the pairs are still compared with the run before: only then does Judged want the
  // derived forms.
  bool Comparing() const { return previous_ && !mismatch_; }

  // A run stopped before the end of its list compares nothing.
  void Interrupted() { mismatch_ = true; }

  // After the last pair.
  ChangesBasis Basis() const;
  uint64_t NowRight() const { return nowRight_; }
  uint64_t NowWrong() const { return nowWrong_; }
  // The one line for the closing box and the command's summary.
  std::string SummaryLine() const;
  // CHANGES.OUT, lines ended by CR LF, in the code page of the words.
  std::string FileText() const;

 private:
  // One of the old files, read as far as the matching has come (and a little ahead): the
  // memory it takes does not grow with the file. Offsets count from the first byte kept.
  struct Lines {
    std::optional<InputFile> file;  // none once read to its end, or for a text given whole
    std::string text;
    std::size_t at = 0;
    // Keeps the bytes from `at` on, and at least n of them if the file has them; false if not.
    // Offsets stay good until Forget.
    bool Have(std::size_t n);
    // The bytes before `at` go, once they are most of what is kept.
    void Forget();
    bool Ended();
    // Where the next line starts, past the line breaks before it.
    std::size_t NextLine();
    // Where the line of the pair ends, if it is the next line (npos if not).
    std::size_t EndOf(std::string_view etymon, std::string_view reflex);
    // Whether the next line is the pair; if so it is taken.
    bool Take(std::string_view etymon, std::string_view reflex);
    // Whether the bytes from `from` on are `bytes` (read ahead as far as needed).
    bool Continues(std::size_t from, std::string_view bytes);
  };
  struct Change {
    bool nowOkay;
    std::string etymon, reflex, derived;
  };

  // Next and Judged for words as the files have them.
  EarlierVerdict NextWritten(std::string_view etymon, std::string_view reflex);
  void JudgedWritten(EarlierVerdict before, bool okay, std::string_view etymon,
                     std::string_view reflex, std::string_view derived);
  // The lines of a part that kept every verdict, taken at once; false (nothing taken) when
  // they cannot be.
  bool TakeUnchanged(std::string_view good, std::string_view bad, const std::vector<bool>& okay);

  // A word as the files have it; the view is good until the next call for the same slot.
  std::string_view Written(std::string_view cp437, std::string& slot) const;

  const ResultFiles* files_ = nullptr;
  std::string etymonText_, reflexText_;
  bool previous_ = false;
  bool mismatch_ = false;
  // Whether the old files end where the matching ended is read from them when asked.
  mutable Lines good_, bad_;
  std::vector<Change> changes_;
  uint64_t nowRight_ = 0, nowWrong_ = 0;
};

}  // namespace kirvo
