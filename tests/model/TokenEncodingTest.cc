// The worked examples of the rule token encoding, both ways: the makeup reader turns each
// line into its codes, and the makeup writer turns the codes back into the same line.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/MakeupWriter.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {
namespace {

struct Example {
  const char* line;  // as the makeup writer writes it
  std::vector<uint8_t> codes;
};

// Lines that make the example's label legal: every IF-line but A is referred to by a
// Branching-type line above it, THEN-lines follow the IF part.
std::string RuleAround(const std::string& line) {
  const char label = line[0];
  std::string before;
  if (label == 'B') before = "A:  B and B\r\n";
  if (label == 'C') before = "A:  B and C\r\nB:  +cons(*) \r\n";
  if (label == 'D') before = "A:  B and C\r\nB:  D and D\r\nC:  +cons(*) \r\n";
  std::string after;
  if (line == "A:  B and C") after = "B:  +cons(*) \r\nC:  +cons(*) \r\n";
  if (label >= 'A' && label <= 'Z')
    return "R  \r\n" + before + line + "\r\n" + after + "1:  -cons(*) \r\nEND R\r\n";
  std::string thens;
  for (char n = '1'; n < label; ++n) thens += std::string(1, n) + ":  -cons(*) \r\n";
  return "R  \r\nA:  +cons(*) \r\n" + thens + line + "\r\nEND R\r\n";
}

const TokenNode* LineWithLabel(const TokenNode* list, uint8_t label) {
  for (const DecodedLine& l : SplitLines(list))
    if (l.label == label) return l.first;
  return nullptr;
}

std::vector<uint8_t> LineCodes(const TokenNode* line) {
  DecodedLine decoded = DecodeLine(line);
  std::vector<uint8_t> codes;
  for (const TokenNode* n = decoded.first; n != decoded.next; n = n->next) codes.push_back(n->code);
  return codes;
}

class TokenEncoding : public ModelTest {};

TEST_F(TokenEncoding, WorkedExamplesReadAndWriteBothWays) {
  const std::vector<Example> examples = {
      {"A:  +syllabic(*) ", {1, 111, 121, 32, 74, 60}},
      {"A:  +syllabic(*) -cons(*+1) ", {1, 111, 121, 32, 74, 60, 122, 31, 74, 61}},
      {"B:  voice(*)  \\= voice(*+1) ", {2, 112, 44, 74, 60, 72, 44, 74, 61}},
      {"C:  COUNT +syllabic(*+1)(-1) > 1", {3, 113, 121, 32, 74, 61, 73, 59, 93, 101}},
      {"D:  COUNT +segment(*)(+syllabic) = 0", {4, 113, 121, 29, 74, 60, 75, 121, 32, 92, 100}},
      {"A:  B and C", {1, 114, 142, 81, 143}},
      {"1:  INSERT  e  (*+1) ", {201, 115, 101, 74, 61}},
      {"2:  DELETE (*) ", {202, 116, 74, 60}},
      {"3:  SWAP (*) (*+1) ", {203, 117, 74, 60, 74, 61}},
      // A letter whose code is also a glosstype or a sign is still the INSERT operand.
      {"1:  INSERT  o  (*-1) ", {201, 115, 111, 74, 59}},
      {"1:  INSERT  y  (-1) ", {201, 115, 121, 73, 59}},
      {"A:  +syllabic(*) -cons(*+127) +voice(-128) ",
       {1, 111, 121, 32, 74, 60, 122, 31, 74, 187, 121, 44, 73, 188}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.line);
    t.model.Release();
    ReadMakeupText(RuleAround(e.line));
    ASSERT_FALSE(t.model.MakeupLoadAborted);
    const RuleRecord* r = Rule("R");
    ASSERT_NE(r, nullptr);
    const bool ifLine = code::IsIfLabel(e.codes[0]);
    const TokenNode* line = LineWithLabel(ifLine ? r->ifLines : r->thenLines, e.codes[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(LineCodes(line), e.codes);
    EXPECT_NE(MakeupText(t.world, t.notices).find(std::string(e.line) + "\r\n"), std::string::npos);
  }
}

TEST(LineDecoder, MeasuresEveryLineKindAndStopsAtTheEndOfATruncatedList) {
  LoadedModel m;
  auto list = [&](std::vector<uint8_t> codes) {
    TokenNode* l = nullptr;
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) PushToken(m, l, *it);
    return l;
  };
  struct Case {
    std::vector<uint8_t> codes;
    size_t firstLineLength;
    bool complete;
  };
  const std::vector<Case> cases = {
      // Three Constant-type items, then the next line's label.
      {{1, 111, 121, 31, 74, 60, 122, 32, 73, 61, 121, 33, 74, 59, 2, 111}, 14, true},
      // Count-type with one relative and one search location: 11 codes; two search: 12.
      {{4, 113, 121, 29, 74, 60, 75, 121, 32, 92, 100}, 11, true},
      {{4, 113, 121, 29, 75, 122, 31, 75, 121, 32, 92, 100, 3}, 12, true},
      // No count stored (the file had none): the next label follows the comparison.
      {{3, 113, 121, 32, 74, 61, 73, 59, 93, 2, 114}, 9, false},
      {{1, 114, 142, 81, 143, 2}, 5, true},
      {{201, 115, 111, 74, 60, 202, 116, 74, 59}, 5, true},
      {{203, 117, 74, 60, 74}, 5, false},
      {{1, 111, 121}, 3, false},
      {{1}, 1, false},
      // An unknown glosstype cannot be measured: the rest of the list goes with it.
      {{1, 99, 5, 6, 7}, 5, false},
  };
  for (const Case& c : cases) {
    TokenNode* l = list(c.codes);
    DecodedLine line = DecodeLine(l);
    size_t n = 0;
    for (const TokenNode* p = line.first; p != line.next; p = p->next) ++n;
    EXPECT_EQ(n, c.firstLineLength) << ::testing::PrintToString(c.codes);
    EXPECT_EQ(line.complete, c.complete) << ::testing::PrintToString(c.codes);
  }
}

}  // namespace
}  // namespace kirvo::testing
