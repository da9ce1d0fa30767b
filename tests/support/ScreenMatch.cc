#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/TestWorld.h"

namespace kirvo::testing {

namespace {
std::string RTrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
}  // namespace

::testing::AssertionResult ScreenMatches(const Screen& screen, std::string_view expected) {
  std::vector<std::string> want;
  std::string line;
  std::istringstream in{std::string(expected)};
  while (std::getline(in, line)) want.push_back(RTrim(line));
  while (want.size() < Screen::kRows) want.emplace_back();
  if (want.size() > Screen::kRows) return ::testing::AssertionFailure() << "expected > 25 rows";
  std::ostringstream diff;
  int mismatches = 0;
  for (int r = 1; r <= Screen::kRows; ++r) {
    std::string got = RTrim(screen.RowText(r));
    if (got != want[r - 1] && mismatches++ < 5) {
      diff << "row " << r << ":\n  want |" << want[r - 1] << "|\n  got  |" << got << "|\n";
    }
  }
  if (mismatches == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << mismatches << " rows differ\n"
                                       << diff.str() << "whole screen:\n"
                                       << screen.Text();
}

}  // namespace kirvo::testing
