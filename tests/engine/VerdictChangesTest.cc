// What a Pair Batch changed since the run before: pairs that became right or wrong, and the
// runs that have nothing to compare with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/VerdictChanges.h"
#include "platform/DiskDirectory.h"
#include "support/ScratchDir.h"

namespace kirvo {
namespace {

struct Judged {
  const char* etymon;
  const char* reflex;
  bool okay;
  const char* derived;
};

VerdictChanges Judge(const char* good, const char* bad, std::initializer_list<Judged> pairs,
                     bool previous = true) {
  VerdictChanges changes;
  if (previous) changes.ReadPrevious(good, bad);
  for (const Judged& p : pairs) {
    const EarlierVerdict before = changes.Next(p.etymon, p.reflex);
    changes.Judged(before, p.okay, p.etymon, p.reflex, p.derived);
  }
  return changes;
}

TEST(VerdictChangesTest, PairsThatChangedTheirVerdictAreListed) {
  const VerdictChanges c = Judge("lupum > lobo\r\nrotam > rueda\r\n", "petram > piedra\r\n",
                                 {{"lupum", "lobo", false, "lubo"},
                                  {"rotam", "rueda", true, ""},
                                  {"petram", "piedra", true, ""}});
  EXPECT_EQ(c.Basis(), ChangesBasis::kCompared);
  EXPECT_EQ(c.NowRight(), 1u);
  EXPECT_EQ(c.NowWrong(), 1u);
  EXPECT_EQ(c.FileText(),
            "1 pair now right, 1 now wrong since the last run; see CHANGES.OUT\r\n"
            "\r\n"
            "NOW RIGHT\r\n"
            "petram > piedra\r\n"
            "\r\n"
            "NOW WRONG, with the form derived\r\n"
            "lupum > lobo   derived: lubo\r\n");
}

TEST(VerdictChangesTest, NothingIsInventedWithoutTheSamePairs) {
  const struct {
    const char* what;
    VerdictChanges changes;
    ChangesBasis basis;
  } cases[] = {
      {"no run before", Judge("", "", {{"a", "b", true, ""}}, false), ChangesBasis::kFirstRun},
      {"a pair added", Judge("a > b\r\n", "", {{"a", "b", true, ""}, {"c", "d", true, ""}}),
       ChangesBasis::kPairsChanged},
      {"a pair gone", Judge("a > b\r\nc > d\r\n", "", {{"a", "b", false, "x"}}),
       ChangesBasis::kPairsChanged},
      {"a pair twice where it was once",
       Judge("a > b\r\n", "", {{"a", "b", true, ""}, {"a", "b", true, ""}}),
       ChangesBasis::kPairsChanged},
      {"a pair of the same etymon with another reflex",
       Judge("a > b\r\n", "", {{"a", "c", true, ""}}), ChangesBasis::kPairsChanged},
      {"the same pairs, the same verdicts",
       Judge("a > b\r\n", "c > d\r\n", {{"c", "d", false, "x"}, {"a", "b", true, ""}}),
       ChangesBasis::kCompared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.changes.Basis(), c.basis);
    if (c.basis != ChangesBasis::kCompared) {
      EXPECT_EQ(c.changes.FileText(), c.changes.SummaryLine() + "\r\n");
    } else {
      EXPECT_EQ(c.changes.SummaryLine(),
                "0 pairs now right, 0 now wrong since the last run; see CHANGES.OUT");
    }
  }
}

// A parallel run hands over its verdicts a block at a time, as the lines it wrote; what it
// makes of them must be what the pair-by-pair matching makes, whatever the blocks. The runs
// are random: few words, so that pairs come twice; a list sometimes edited since the run
// before; verdicts that depend on the pair only, as a run's do, some flipped since. Old files
// now and then carry blank lines, which only the pair-by-pair matching steps over, and now and
// then give the same pair both verdicts, as only a file edited by hand can.
TEST(VerdictChangesTest, VerdictsByBlocksMatchPairByPair) {
  const char* runs = std::getenv("KIRVO_PROPERTY_RUNS");
  const int count = runs != nullptr ? std::max(1, std::atoi(runs)) : 300;
  std::mt19937 random(1225);
  const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const std::vector<std::string> etymons = {"a", "b", "ca", "dab"}, reflexes = {"x", "yy"};
  for (int run = 0; run < count; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    std::vector<std::pair<std::string, std::string>> pairs(pick(12));
    for (auto& p : pairs) p = {etymons[pick(etymons.size())], reflexes[pick(reflexes.size())]};
    std::map<std::pair<std::string, std::string>, bool> before, now;
    for (const auto& p : pairs) before.emplace(p, pick(2) == 0);
    std::string good, bad;
    const bool byHand = pick(3) == 0;
    for (const auto& p : pairs) {
      ((byHand ? pick(2) == 0 : before[p]) ? good : bad) += p.first + " > " + p.second + "\r\n";
      if (pick(20) == 0) (pick(2) == 0 ? good : bad) += "\r\n";
    }
    if (pick(3) == 0 && !pairs.empty()) {
      const std::size_t at = pick(pairs.size());
      if (pick(2) == 0) {
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(at));
      } else {
        pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(at),
                     {etymons[pick(etymons.size())], reflexes[pick(reflexes.size())]});
      }
    }
    for (const auto& p : pairs) {
      const auto was = before.find(p);
      now.emplace(p, was != before.end() && pick(4) != 0 ? was->second : pick(2) == 0);
    }

    VerdictChanges oneByOne, byBlocks;
    oneByOne.ReadPrevious(good, bad);
    byBlocks.ReadPrevious(good, bad);
    for (const auto& p : pairs) {
      const bool okay = now[p];
      const EarlierVerdict earlier = oneByOne.Next(p.first, p.second);
      oneByOne.Judged(earlier, okay, p.first, p.second, "d" + p.first);
    }
    for (std::size_t from = 0; from < pairs.size();) {
      const std::size_t to = std::min(pairs.size(), from + 1 + pick(4));
      std::string blockGood, blockBad;
      std::vector<bool> okay;
      std::vector<std::string> wrongForms;
      for (std::size_t i = from; i < to; ++i) {
        const bool right = now[pairs[i]];
        okay.push_back(right);
        (right ? blockGood : blockBad) += pairs[i].first + " > " + pairs[i].second + "\r\n";
        if (!right) wrongForms.push_back("d" + pairs[i].first);
      }
      byBlocks.JudgedLines(blockGood, blockBad, okay, wrongForms);
      from = to;
    }
    ASSERT_EQ(byBlocks.FileText(), oneByOne.FileText()) << "GOOD.OUT\n"
                                                        << good << "BAD.OUT\n"
                                                        << bad;
  }
}

// The old files are read as the matching goes, a piece at a time; a long list, a few of whose
// verdicts changed, one block after another and pair by pair, gives what the files read whole
// give.
TEST(VerdictChangesTest, OldFilesReadInPiecesGiveWhatTheyGiveWhole) {
  std::string good, bad;
  std::vector<std::pair<std::string, bool>> now;
  for (int i = 0; i < 30000; ++i) {
    const std::string line = "etymon" + std::to_string(i) + " > reflex" + std::to_string(i);
    const bool right = i % 7 != 0;
    (right ? good : bad) += line + "\r\n";
    now.push_back({line, i % 4999 == 0 ? !right : right});
  }
  testing::ScratchDir scratch;
  scratch.Write("GOOD.OUT", good);
  scratch.Write("BAD.OUT", bad);
  const DiskDirectory directory(scratch.Path());
  for (std::size_t block : {std::size_t{1}, std::size_t{1000}}) {
    SCOPED_TRACE(block);
    VerdictChanges whole, pieces;
    whole.ReadPrevious(good, bad);
    pieces.ReadPrevious(directory);
    for (std::size_t from = 0; from < now.size(); from += block) {
      std::string blockGood, blockBad;
      std::vector<bool> okay;
      std::vector<std::string> wrongForms;
      for (std::size_t i = from; i < std::min(now.size(), from + block); ++i) {
        (now[i].second ? blockGood : blockBad) += now[i].first + "\r\n";
        okay.push_back(now[i].second);
        if (!now[i].second) wrongForms.push_back("form");
      }
      whole.JudgedLines(blockGood, blockBad, okay, wrongForms);
      pieces.JudgedLines(blockGood, blockBad, okay, wrongForms);
    }
    EXPECT_EQ(pieces.NowRight(), 1u);
    EXPECT_EQ(pieces.NowWrong(), 6u);
    EXPECT_EQ(pieces.FileText(), whole.FileText());
  }
}

}  // namespace
}  // namespace kirvo
