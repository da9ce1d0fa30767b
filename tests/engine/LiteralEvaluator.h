#pragma once
// A deliberately plain second evaluator of derivations, for the differential test and for
// the benchmark's comparison figure. It walks the token lists code by code at every focus,
// holds each segment as 26 separate bytes, identifies letters by scanning the value strings,
// and follows the order lists node by node: no prepared form, no masks, nothing shared with
// the engine but the message texts (EngineMessages) and the sink interface. Where the engine
// and this disagree, one of them misreads the rules.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DerivationSink.h"
#include "engine/EngineMessages.h"
#include "model/Model.h"
#include "platform/Console.h"

namespace kirvo::testing {

struct LiteralSegment {
  std::array<uint8_t, 26> values{};  // index -2..23 at values[index + 2]
  uint8_t& operator[](int index) { return values[index + 2]; }
  uint8_t operator[](int index) const { return values[index + 2]; }
};

struct LiteralWord {
  int length = 0;
  std::array<LiteralSegment, 31> segments{};  // positions 1..30; [0] unused
};

class LiteralEvaluator {
 public:
  explicit LiteralEvaluator(World& world)
      : session_(world.session), alphabet_(world.alphabet), model_(world.model), messages_(world) {}

  void SetSink(DerivationSink* sink) { sink_ = sink; }
  // Only singleton and pair batch runs: the screen form of steps is not rebuilt here.
  void Derive(std::string_view etymon, int wordNumber);
  const LiteralWord& Word() const { return word_; }

 private:
  // Word coding.
  uint8_t ValueChar(int f, int k) const;
  int LetterIndex(uint8_t ch) const;
  void Encode(std::string_view text);
  void Render(std::string& letters, std::string& marks, std::string& deviation) const;

  // Evaluation.
  void ApplyRule(const RuleRecord& rule);
  bool TestDistributor(const RuleRecord& rule, int focus);
  void CHNGER(const RuleRecord& rule, int focus);
  int findloc(const TokenNode*& t, int focus, bool leftward);
  uint8_t Value(int p, uint8_t featureCode) const;
  bool Inside(int p) const { return p >= 1 && p <= word_.length; }
  bool WordChanged() const;

  // Derivation.
  void PersistentPass(const OrderNode* frontier);
  void ShowStep(const std::string& label);

  const Session& session_;
  const Alphabet& alphabet_;
  LoadedModel& model_;
  EngineMessages messages_;
  DerivationSink* sink_ = nullptr;
  LiteralWord word_;
  LiteralWord snapshot_;
};

}  // namespace kirvo::testing
