// The join of TRACE.RAW, the rules and the word list into the text of TRACE.RUL.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/TraceReport.h"

namespace kirvo {
namespace {

TEST(TraceReport, EachAffectedRuleListsTheEtymonsItChangedInTraceOrder) {
  std::vector<TraceRule> rules;
  for (auto [affected, name] : {std::pair{true, "ADD_S"}, std::pair{false, "NEVER_RAN"},
                                std::pair{true, "DROP_A"}, std::pair{true, "NO_WORD_FOUND"}})
    rules.push_back(TraceRule{affected, std::string_view(name)});
  const std::vector<TraceRawEntry> entries = {
      {3, 1}, {1, 1}, {1, 3}, {3, 1},  // an etymon twice for one rule is listed twice
      {9, 4},                          // past the end of the list: no etymon
      {2, 7},                          // a rule number the model does not have
  };
  TracedEtymons etymons(entries);
  for (uint64_t n = 1; n <= 3; ++n) etymons.Offer(n, std::string(n, 'a'));
  EXPECT_EQ(TraceReportText(rules, entries, etymons),
            "RULE \"ADD_S\" AFFECTED...\r\n   aaa a aaa \r\n\r\n"
            "RULE \"DROP_A\" AFFECTED...\r\n   a \r\n\r\n"
            "RULE \"NO_WORD_FOUND\" AFFECTED...\r\n   ...NO WORDS!\r\n\r\n");
}

TEST(TraceReport, OnlyTheEtymonsNamedAreKept) {
  const std::vector<TraceRawEntry> entries = {{5, 1}, {2, 1}};
  TracedEtymons etymons(entries);
  for (uint64_t n = 1; n <= 6; ++n) etymons.Offer(n, "w" + std::to_string(n));
  EXPECT_EQ(etymons.Find(1), nullptr);
  ASSERT_NE(etymons.Find(2), nullptr);
  EXPECT_EQ(etymons.Find(2)->view(), "w2");
  EXPECT_EQ(etymons.Find(5)->view(), "w5");
  EXPECT_EQ(etymons.Find(6), nullptr);
}

}  // namespace
}  // namespace kirvo
