#include "engine/Derivation.h"

#include <bit>

namespace kirvo {

Derivation::Derivation(World& world)
    : console_(world.console),
      session_(world.session),
      alphabet_(world.alphabet),
      model_(world.model),
      messages_(world),
      tests_(prepared_, word_, messages_),
      changers_(prepared_, word_, messages_) {}

const AlphabetCoding& Derivation::Coding() {
  Prepare();
  return prepared_.alphabet();
}

void Derivation::CodeWord(std::string_view text) {
  Prepare();
  word_ = EncodeWord(text, prepared_.alphabet(), &messages_);
}

bool Derivation::Apply(const PreparedRule& rule) {
  // A rule without IF-lines never applies.
  if (!rule.hasIfLines) return false;
  // One pass from the word-final segment to the word-initial one. The focus is a plain
  // position that goes down by one whatever the THEN-lines inserted or deleted before it.
  bool applied = false;
  if (rule.ordered) {
    for (int focus = word_.length; focus > 0; --focus) {
      if (tests_.TestDistributor(rule, focus)) {
        changers_.CHNGER(rule, focus);
        applied = true;
      }
    }
    return applied;
  }
  // The same pass, asking at once for all foci still to come and going straight to the
  // next one that holds: the word does not change between the foci passed over, so each
  // of them would have been found false.
  const uint32_t holds = tests_.HoldsWhere(rule, word_.InsideMask());
  if (holds == 0) return false;
  ApplyFrom(rule, holds);
  return true;
}

void Derivation::ApplyFrom(const PreparedRule& rule, uint32_t holds) {
  for (;;) {
    int focus = 31 - std::countl_zero(holds);
    changers_.CHNGER(rule, focus);
    if (--focus <= 0) return;
    holds = tests_.HoldsWhere(rule, (SegmentWord::Bit(focus) << 1) - 2u);
    if (holds == 0) return;
  }
}

void Derivation::ApplyRule(const RuleRecord& rule) {
  Prepare();
  int index = prepared_.IndexOf(&rule);
  if (index < 0) index = prepared_.Include(&rule);
  Apply(prepared_.Rule(index));
}

bool Derivation::WordChanged() const {
  return !SameFeatures(word_, snapshot_, prepared_.alphabet().featmax());
}

void Derivation::ShowStepOf(std::string_view prefix, const RuleRecord& rule) {
  label_ = prefix;
  label_.Append(rule.name.view());
  ShowStep(label_.view());
}

void Derivation::ShowStep(std::string_view label) {
  const Display display = Shown();
  if (display == Display::kNone) return;
  RenderWord(word_, prepared_.alphabet(), rendered_);
  if (display == Display::kScreen) {
    // A full page of step lines waits for a key before each further line.
    if (lineCounter_ >= session_.ScreenLines) console_.ReadFullKey();
    ShowStepOnScreen(console_, session_.ColourDisplay, label, rendered_);
    ++lineCounter_;
    return;
  }
  if (sink_ == nullptr) return;
  FormatStepLine(label, rendered_, line_);
  sink_->ResultLine(line_.view());
  if (rendered_.AnyMarked()) {
    FormatMarkLine(rendered_, line_);
    sink_->ResultLine(line_.view());
  }
}

void Derivation::PersistentPass() {
  snapshot_ = word_;
  const auto persistent = prepared_.Persistent();
  for (int i = 0; i < persistentInForce_; ++i) {
    const PreparedRule& rule = prepared_.Rule(persistent[i]);
    // A rule whose THEN-part never ran leaves the word as the snapshot has it.
    if (Applied(rule) && WordChanged()) {
      if (steps_ != nullptr && steps_->showPersistent)
        steps_->Step(StepStage::kPersistent, *rule.rule, word_);
      if (session_.showPersistent) ShowChangedStep("P-", *rule.rule);
      snapshot_ = word_;
    }
  }
}

void Derivation::Derive(std::string_view etymon, int wordNumber) {
  Prepare();
  lineCounter_ = 0;
  word_ = EncodeWord(etymon, prepared_.alphabet(), &messages_);
  persistentInForce_ = prepared_.Persistent().empty() ? 0 : 1;

  const Display display = Shown();
  if (display == Display::kScreen) ShowEtymonOnScreen(console_, etymon);
  if (display == Display::kFile && sink_ != nullptr) {
    FormatEtymonLine(etymon, line_);
    sink_->ResultLine(line_.view());
  }
  snapshot_ = word_;

  for (int index : prepared_.EtymonOrtho()) {
    const PreparedRule& rule = prepared_.Rule(index);
    if (Applied(rule) && WordChanged()) {
      if (steps_ != nullptr && steps_->showOrthographic)
        steps_->Step(StepStage::kEtymonOrthographic, *rule.rule, word_);
      if (session_.showOrthographic) ShowChangedStep("O-", *rule.rule);
      snapshot_ = word_;
    }
  }

  for (const PhonologicalStep& step : prepared_.Phonological()) {
    persistentInForce_ = step.persistentInForce;
    const PreparedRule& rule = prepared_.Rule(step.rule);
    if (!Applied(rule) || !WordChanged()) continue;
    // Only a change made in the rule's own phonological turn is traced and flags the rule.
    if (sink_ != nullptr) sink_->TraceEntry(wordNumber, rule.rule->number);
    if (affectedApart_ == nullptr) {
      rule.rule->affected = true;
    } else {
      const uint32_t number = rule.rule->number;
      if (number >= affectedApart_->size()) affectedApart_->resize(number + 1);
      (*affectedApart_)[number] = true;
    }
    const bool stepBeforePass = steps_ != nullptr && steps_->showPersistent;
    if (stepBeforePass) steps_->Step(StepStage::kPhonological, *rule.rule, word_);
    if (session_.showPersistent) {
      ShowChangedStep("  ", *rule.rule);
      if (persistentInForce_ > 0) PersistentPass();
    } else {
      // The line then shows the word as the persistent rules left it.
      if (persistentInForce_ > 0) PersistentPass();
      ShowChangedStep("  ", *rule.rule);
    }
    if (steps_ != nullptr && !stepBeforePass)
      steps_->Step(StepStage::kPhonological, *rule.rule, word_);
    snapshot_ = word_;
  }

  if (display == Display::kFile && sink_ != nullptr) sink_->ResultLine({});
}

}  // namespace kirvo
