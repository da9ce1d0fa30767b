#pragma once
// What the rule-line editor's tests share: a world with the default alphabet (feature 1 cons,
// 2 syllabic, 14 voice) and line tables filled directly, line by line, as cells from cell 1.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "editors/makeup/RuleLineState.h"
#include "model/DefaultAlphabet.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

using Cells = std::vector<uint8_t>;

// The tables of the lines: IF-lines go to the row of their label, THEN-lines (label above
// 200) to the row of their number.
inline LineTables Tables(std::initializer_list<Cells> lines) {
  LineTables t;
  for (const Cells& line : lines) {
    const bool ifLine = line.at(0) <= 26;
    LineCells& row = ifLine ? t.IfTable[line[0]] : t.ThenTable[line[0] - 200];
    for (std::size_t c = 0; c < line.size(); ++c) row[c + 1] = line[c];
    if (ifLine) ++t.IfCount;
  }
  return t;
}

inline RuleLineState StateOf(LineTables tables, int line = 1, int cell = 1, int top = 1) {
  RuleLineState s;
  s.tables = tables;
  s.CursorLine = line;
  s.CursorCell = cell;
  s.TopLine = top;
  return s;
}

// A Constant-type line of one group, +cons at the focus.
inline Cells PlainLine(uint8_t label) {
  return {label, 111, 121, 31, 74, 60};
}

class RuleLineTest : public ::testing::Test {
 protected:
  RuleLineTest() {
    DefaultAlphabet(t.alphabet, "T");
    FillWorkingCopies(t.alphabet);
  }
  TestWorld t;
};

}  // namespace kirvo::testing
