/*
 * Builds rules as flat runs of codes and derives words with them, so that a test can state a rule
 * in one expression. The small builders return codes that operator+ joins into items, lines and
 * whole parts, and List turns the result into tokens. EngineTest fills the alphabet, adds rules to
 * the model and collects in its sink what a derivation reports. A test either calls Apply for one
 * rule by itself, or puts added rules into the sections and calls Derive; Letters and Marks then
 * read the working word.
 */
#pragma once
// Rules written the way the makeup file reads, turned into token lists with PushToken, and a
// world with the default alphabet and a derivation over it.
//
//   AddRule("DEVOICE", {If('A', Const(Minus(kVoice, Rel(0))))}, {Then(1, Delete(Rel(0)))});
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Derivation.h"
#include "model/DefaultAlphabet.h"
#include "model/TokenCodes.h"
#include "support/TestWorld.h"

namespace kirvo::testing {

using Codes = std::vector<uint8_t>;

// Codes is only an alias for a standard vector, so this operator is not found through its argument
// types: code that uses it has to stand inside this namespace.
inline Codes operator+(Codes a, const Codes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Features of the default alphabet.
inline constexpr int kAll = -2, kSegment = -1, kMark = 0, kCons = 1, kSyllabic = 2, kHigh = 4,
                     kBack = 6, kCoronal = 8, kCont = 11, kVoice = 14, kNasal = 15, kLong = 17;

inline Codes Rel(int d) {
  return {code::kRelative, code::LocationValue(d)};
}
inline Codes Pos(int n) {
  return {code::kWordPosition, code::LocationValue(n)};
}
// The direction isn't stored: a search given as FROM runs left from the focus, one given as TO
// runs right.
inline Codes Find(char sign, int f) {
  return {code::kSearch, sign == '+' ? code::kPlus : code::kMinus, code::Feature(f)};
}
inline Codes Plus(int f, const Codes& at) {
  return Codes{code::kPlus, code::Feature(f)} + at;
}
inline Codes Minus(int f, const Codes& at) {
  return Codes{code::kMinus, code::Feature(f)} + at;
}

inline Codes Const(const Codes& items) {
  return Codes{code::kConstant} + items;
}
inline Codes Alpha(int fa, const Codes& a, bool equal, int fb, const Codes& b) {
  return Codes{code::kAlpha, code::Feature(fa)} + a +
         Codes{equal ? code::kEqual : code::kNotEqual, code::Feature(fb)} + b;
}
inline Codes Count(char sign, int f, const Codes& from, const Codes& to, char comparison, int n) {
  const uint8_t c = comparison == '<'   ? code::kLess
                    : comparison == '=' ? code::kEqualTo
                                        : code::kGreater;
  return Codes{code::kCount, sign == '+' ? code::kPlus : code::kMinus, code::Feature(f)} + from +
         to + Codes{c, code::Count(n)};
}
// Refers to other lines by label instead of nesting them. A line not yet evaluated at this focus
// counts as false, so a and b should name later lines than the one this stands in.
inline Codes Branch(char a, bool conjunctionAnd, char b) {
  return {code::kBranching, code::LabelRef(code::IfLabel(a)),
          conjunctionAnd ? code::kAnd : code::kOr, code::LabelRef(code::IfLabel(b))};
}
inline Codes Insert(uint8_t letter, const Codes& at) {
  return Codes{code::kInsert, letter} + at;
}
inline Codes Delete(const Codes& at) {
  return Codes{code::kDelete} + at;
}
inline Codes Swap(const Codes& a, const Codes& b) {
  return Codes{code::kSwap} + a + b;
}

inline Codes If(char label, const Codes& body) {
  return Codes{code::IfLabel(label)} + body;
}
inline Codes Then(int n, const Codes& body) {
  return Codes{code::ThenLabel(n)} + body;
}

// A list holding exactly these codes, front to back.
inline TokenNode* List(LoadedModel& model, const Codes& codes) {
  TokenNode* list = nullptr;
  // PushToken adds at the front, hence the reverse walk. No codes give a null list, which is how a
  // rule without IF-lines is made.
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) PushToken(model, list, *it);
  return list;
}

class CollectingSink : public DerivationSink {
 public:
  void ResultLine(std::string_view line) override { lines.emplace_back(line); }
  void TraceEntry(int wordNumber, uint32_t ruleNumber) override {
    trace.emplace_back(wordNumber, ruleNumber);
  }
  std::vector<std::string> lines;
  std::vector<std::pair<int, uint32_t>> trace;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    DefaultAlphabet(w.alphabet, "TEST");
    FillWorkingCopies(w.alphabet);
    w.session.ColourDisplay = true;
    derivation.SetSink(&sink);
  }

  // IF-lines in label order (A first), THEN-lines in order; linked into RuleList and
  // numbered.
  const RuleRecord* AddRule(std::string_view name, const std::vector<Codes>& ifLines,
                            const std::vector<Codes>& thenLines) {
    Codes stored;  // IF-lines are held last line first
    // Lines A, B, C are stored as C, B, A, each with its own codes in reading order, so that line
    // A is evaluated after the lines it may refer to.
    for (auto it = ifLines.rbegin(); it != ifLines.rend(); ++it) stored = stored + *it;
    Codes then;
    for (const Codes& line : thenLines) then = then + line;
    const RuleRecord* rule = w.model.CreateRule(name, List(w.model, stored), List(w.model, then));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and can't stand in a
    // function that returns one.
    EXPECT_TRUE(w.model.InsertRuleSorted(rule));
    // Earlier rules may get new numbers here, so a test should read a rule's number only after
    // adding the last rule.
    w.model.NumberRules();
    return rule;
  }
  void Phonological(const RuleRecord* rule, bool persistent = false) {
    w.model.AppendOrder(w.model.PhonologicalList, rule);
    // A persistent rule stands in both lists: the phonological one gives it its own turn and
    // place, this one its part in the persistent passes.
    if (persistent) w.model.AppendOrder(w.model.PersistentList, rule);
  }
  void Orthographic(const RuleRecord* rule) { w.model.AppendOrder(w.model.EtymonOrthoList, rule); }

  void SingletonRun() {
    w.session.batch = true;
    w.session.pairMode = false;
  }
  void PairRun() {
    w.session.batch = true;
    w.session.pairMode = true;
  }

  // The working word's letters.
  std::string Letters() {
    RenderedWord r;
    RenderWord(derivation.Word(), derivation.Coding(), r);
    return r.letters.str();
  }
  // One character per segment: 'x' where MARK is plus.
  std::string Marks() const {
    std::string s;
    const SegmentWord& word = derivation.Word();
    for (int p = 1; p <= word.length; ++p) s += word.At(p).Value(0) ? 'x' : '.';
    return s;
  }
  std::string Apply(const RuleRecord* rule, std::string_view text) {
    derivation.CodeWord(text);
    derivation.ApplyRule(*rule);
    return Letters();
  }

  // The derivation is built on w.world, so w must be declared before it. The alphabet is filled
  // only afterwards, in the constructor's body.
  TestWorld w;
  Derivation derivation{w.world};
  CollectingSink sink;
};

}  // namespace kirvo::testing
