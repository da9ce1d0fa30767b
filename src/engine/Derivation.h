#pragma once
// One etymon taken through the model's ordered rules: the etymon orthographic section, then
// the phonological section with the persistent rules in force applied after every rule that
// changed the word. Steps that changed the word are shown on the screen (interactive run),
// written through the sink (singleton batch run) or not shown at all (pair batch run), as the
// session's run state says.
//
// The rules run on a prepared form that is brought up to date whenever the model's or the
// alphabet's revision has changed; a derivation itself allocates nothing.
#include <string_view>
#include <vector>

#include "engine/Changers.h"
#include "engine/ConditionTests.h"
#include "engine/DerivationSink.h"
#include "engine/EngineMessages.h"
#include "engine/PreparedRules.h"
#include "engine/Segment.h"
#include "engine/StepDisplay.h"
#include "engine/StepSink.h"
#include "engine/WordCoding.h"
#include "model/World.h"

namespace kirvo {

class Derivation {
 public:
  // The world's console shows the steps and the engine's own messages (its boxes use the
  // world's save area); the session says what is shown; the alphabet and the model are run.
  explicit Derivation(World& world);
  Derivation(const Derivation&) = delete;
  Derivation& operator=(const Derivation&) = delete;

  // Receives result lines and trace entries; none by default.
  void SetSink(DerivationSink* sink) { sink_ = sink; }
  // Receives every changing step that the output options show, in any run; none by default.
  void SetStepSink(StepSink* steps) { steps_ = steps; }
  // Rules that change a word are flagged here, by rule number, instead of in the rules
  // themselves, which other derivations may be flagging at the same time; null (the default):
  // in the rules.
  void FlagAffectedIn(std::vector<bool>* affected) { affectedApart_ = affected; }

  // Codes the etymon and runs it through the order; the derived word is left in Word().
  // wordNumber is the batch run's count of words read (0 in an interactive run).
  void Derive(std::string_view etymon, int wordNumber = 0);

  // Applies one rule to the working word, scanning from the word-final segment to the
  // word-initial one. Any rule of the model may be given (the reflex orthographic rules of a
  // pair verdict, for instance).
  void ApplyRule(const RuleRecord& rule);
  // Whether the working word differs from the snapshot in length or in a feature 1..featmax.
  bool WordChanged() const;
  // The persistent rules in force, each once, each changing step shown as a "P-" line.
  void PersistentPass();
  void ShowStep(std::string_view label);

  // Codes a text into the working word, as the pair verdict does with the expected reflex.
  void CodeWord(std::string_view text);
  SegmentWord& Word() { return word_; }
  const SegmentWord& Word() const { return word_; }
  // The prepared alphabet, up to date.
  const AlphabetCoding& Coding();
  // The alphabet the derivation codes words with (its character map with it).
  const kirvo::Alphabet& CodedAlphabet() const { return alphabet_; }

 private:
  enum class Display { kScreen, kFile, kNone };

  void Prepare() {
    if (!prepared_.UpToDate(model_, alphabet_)) prepared_.Prepare(model_, alphabet_);
  }
  // Whether the THEN-part was carried out anywhere.
  bool Apply(const PreparedRule& rule);
  // A guard-free rule from the first focus that holds (bits 1..30), scanning leftward.
  void ApplyFrom(const PreparedRule& rule, uint32_t holds);
  // Apply, with the commonest answer of all, a guard-free rule that holds nowhere, given
  // without a call.
  bool Applied(const PreparedRule& rule) {
    if (!rule.hasIfLines || rule.ordered) return Apply(rule);
    const uint32_t holds = tests_.HoldsWhere(rule, word_.InsideMask());
    if (holds == 0) return false;
    ApplyFrom(rule, holds);
    return true;
  }
  void ShowChangedStep(std::string_view prefix, const RuleRecord& rule) {
    if (Shown() != Display::kNone) ShowStepOf(prefix, rule);
  }
  void ShowStepOf(std::string_view prefix, const RuleRecord& rule);
  Display Shown() const {
    if (!session_.batch) return Display::kScreen;
    return session_.pairMode ? Display::kNone : Display::kFile;
  }

  Console& console_;
  const Session& session_;
  const Alphabet& alphabet_;
  LoadedModel& model_;
  DerivationSink* sink_ = nullptr;
  StepSink* steps_ = nullptr;
  std::vector<bool>* affectedApart_ = nullptr;

  PreparedRules prepared_;
  EngineMessages messages_;
  SegmentWord word_;
  SegmentWord snapshot_;
  ConditionTests tests_;
  Changers changers_;

  int lineCounter_ = 0;
  int persistentInForce_ = 0;  // the frontier, as a count of rules from the list's head
  BoundedString<255> label_;
  RenderedWord rendered_;
  ResultLineText line_;
};

}  // namespace kirvo
