#pragma once
// Runs as the Edit/Run menu makes them: a small model over the default alphabet (the rules of
// EngineFixture), an input file in the scratch directory, the run state set, the file opened
// and RunModel called. Keys meant for prompts are kept from the batch run's key poll, so
// that only the keys a test means as an interruption interrupt.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "EngineFixture.h"
#include "engine/RunModel.h"

namespace kirvo::testing {

inline constexpr int kLow = 5;
inline constexpr int kNeverPolled = 1 << 30;

class RunTest : public EngineTest {
 protected:
  RunTest() {
    w.catalogue.ModelName = "T";
    w.session.ColourDisplay = true;
  }

  // Keys that answer prompts (cautions, the closing box) and never reach the key poll.
  void Answers(int n, uint8_t ch = ' ') {
    for (int i = 0; i < n; ++i) w.keys.AfterPolls(kNeverPolled).Key(ch);
  }

  // Rules the tables use. Only a plain a is +low among the ASCII letters of the default
  // alphabet, and long is an ordinary value of every letter but the colon.
  const RuleRecord* DropA() {
    return AddRule("DROP_A", {If('A', Const(Plus(kLow, Rel(0))))}, {Then(1, Delete(Rel(0)))});
  }
  const RuleRecord* Lengthen() {
    return AddRule("LENGTHEN", {If('A', Const(Plus(kLow, Rel(0)) + Minus(kLong, Rel(0))))},
                   {Then(1, Const(Plus(kLong, Rel(0))))});
  }
  // Appends an s to every word that has a segment.
  const RuleRecord* AddS() {
    return AddRule("ADD_S", {If('A', Count('+', kSegment, Pos(1), Rel(0), '=', 1))},
                   {Then(1, Insert('s', Pos(-1)))});
  }

  // A batch run over the file, as the menu starts it.
  void RunBatchOver(std::string_view fileName, bool pairMode) {
    w.session.showOrthographic = false;
    w.session.showPersistent = false;
    FileResult<InputFile> input = w.directory.Open(fileName);
    ASSERT_TRUE(input.has_value());
    w.console.ClearWindow();
    outcome = RunModel(
        w.world, RunRequest{pairMode ? RunKind::kPairBatch : RunKind::kSingletonBatch, &*input});
  }
  void PairBatch(std::string_view pairs) {
    w.dir.Write("T.PAR", pairs);
    RunBatchOver("T.PAR", true);
  }
  void SingletonBatch(std::string_view etymons) {
    w.dir.Write("T.SNG", etymons);
    RunBatchOver("T.SNG", false);
  }

  std::string File(std::string_view name) const { return w.dir.Read(name); }

  RunOutcome outcome;  // of the last batch run
};

}  // namespace kirvo::testing
