#pragma once
// What a Pair Batch changed: the verdicts the run before left in GOOD.OUT and BAD.OUT, read
// before the run replaces them, against this run's verdicts. A pair is its etymon and its
// expected reflex; when the run's pairs are not the same pairs as the last run's (the first
// run, or the pairs file edited since), nothing is compared and the text says so.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Directory.h"

namespace kirvo {

enum class ChangesBasis {
  kFirstRun,      // no GOOD.OUT or BAD.OUT from a run before
  kPairsChanged,  // the files hold other pairs than this run judged
  kCompared,
};

class VerdictChanges {
 public:
  // GOOD.OUT and BAD.OUT as they are before the run: their lines "etymon > reflex".
  void ReadPrevious(Directory& directory);
  void ReadPrevious(std::string_view good, std::string_view bad);

  // Each pair of the run, in list order; the derived form is kept for a pair now wrong.
  void Pair(std::string_view etymon, std::string_view reflex, bool okay, std::string_view derived);

  // After the last pair.
  ChangesBasis Basis() const;
  uint64_t NowRight() const { return nowRight_; }
  uint64_t NowWrong() const { return nowWrong_; }
  // The one line for the closing box and the command's summary.
  std::string SummaryLine() const;
  // CHANGES.OUT, lines ended by CR LF, in the code page of the words.
  std::string FileText() const;

 private:
  struct Known {
    bool okay = false;
    uint64_t before = 0;  // times the pair stands in the old files
    uint64_t now = 0;     // times this run judged it
  };
  struct Change {
    bool nowOkay;
    std::string etymon, reflex, derived;
  };
  static std::string Key(std::string_view etymon, std::string_view reflex);
  void ReadFile(std::string_view text, bool okay);

  bool previous_ = false;
  bool unknownPair_ = false;  // this run judged a pair the old files do not hold
  uint64_t oldPairs_ = 0, newPairs_ = 0;
  std::unordered_map<std::string, Known> known_;
  std::vector<Change> changes_;
  uint64_t nowRight_ = 0, nowWrong_ = 0;
};

}  // namespace kirvo
