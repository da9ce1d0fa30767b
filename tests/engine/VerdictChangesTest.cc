// What a Pair Batch changed since the run before: pairs that became right or wrong, and the
// runs that have nothing to compare with.
#include <gtest/gtest.h>

#include <string>

#include "engine/VerdictChanges.h"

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

}  // namespace
}  // namespace kirvo
