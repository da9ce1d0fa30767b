/*
 * Appends the tab-separated rows of a derivation table to the caller's string. An entry goes
 * through BeginEntry, Step for its shown steps, Derived and EndEntry, in that order. BeginEntry
 * stores the leading columns and the expected form for the later calls, and Derived stores the
 * final form while the derivation still holds it. The pair mode given here must match the one
 * given to Header, or rows and headings differ in width.
 */
#include "cli/StepsTable.h"

#include "platform/Cp437.h"

namespace kirvo {

namespace {

std::string_view StageName(StepStage stage) {
  switch (stage) {
    case StepStage::kEtymonOrthographic:
      return "etymon-orthographic";
    case StepStage::kPersistent:
      return "persistent";
    case StepStage::kPhonological:
      break;
  }
  // Reached by kPhonological, and by any value the switch does not list.
  return "phonological";
}

}  // namespace

StepsTable::StepsTable(std::string& text, Derivation& derivation, bool pairMode,
                       const CharacterMap* map)
    : text_(text), derivation_(derivation), map_(map), pairMode_(pairMode) {}

std::string_view StepsTable::Header(bool pairMode) {
  return pairMode ? "entry\tetymon\tstage\trule\tform\texpected\tverdict\n"
                  : "entry\tetymon\tstage\trule\tform\n";
}

std::string StepsTable::Letters(std::string_view cp437) const {
  return map_ != nullptr && !map_->Empty() ? map_->LettersToUtf8(cp437) : Cp437ToUtf8(cp437);
}

std::string StepsTable::Form(const SegmentWord& word) {
  // rendered_ is overwritten by each call, so the form is returned as a string of its own.
  RenderWord(word, derivation_.Coding(), rendered_);
  std::string form = Letters(rendered_.letters.view());
  // A segment that is no letter of the alphabet keeps the deviation the result file shows.
  if (!rendered_.deviation.view().empty()) {
    form += ' ';
    form += Cp437ToUtf8(rendered_.deviation.view());
  }
  return form;
}

void StepsTable::BeginEntry(const ListEntry& entry) {
  entryColumns_ = std::to_string(entry.number);
  entryColumns_ += '\t';
  entryColumns_ += Letters(entry.etymon.text.view());
  entryColumns_ += '\t';
  reflex_ = Letters(entry.reflex.text.view());
}

void StepsTable::Step(StepStage stage, const RuleRecord& rule, const SegmentWord& word) {
  text_ += entryColumns_;
  text_ += StageName(stage);
  text_ += '\t';
  text_ += Cp437ToUtf8(rule.name.view());
  text_ += '\t';
  text_ += Form(word);
  // Two empty cells stand for expected and verdict, giving a step row the seven columns of the
  // pair header.
  text_ += pairMode_ ? "\t\t\n" : "\n";
}

void StepsTable::Derived() {
  final_ = Form(derivation_.Word());
}

void StepsTable::EndEntry(const PairVerdict* verdict) {
  text_ += entryColumns_;
  // The two tabs leave the rule column empty, since no single rule made the final form.
  text_ += "final\t\t";
  text_ += final_;
  if (pairMode_) {
    text_ += '\t';
    text_ += reflex_;
    text_ += '\t';
    // A null verdict is written as wrong.
    text_ += verdict != nullptr && *verdict == PairVerdict::kOkay ? "right" : "wrong";
  }
  text_ += '\n';
}

}  // namespace kirvo
