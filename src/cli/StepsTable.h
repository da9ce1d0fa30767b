#pragma once
// The table of a run's derivations (--steps FILE): UTF-8, tab-separated, a header line, one
// line for every step the output options show and a final line for every entry, for
// spreadsheets and the derivation tables of papers.
#include <cstdint>
#include <string>

#include "engine/Derivation.h"
#include "engine/InputWords.h"
#include "engine/PairVerdict.h"
#include "engine/StepSink.h"
#include "model/CharacterMap.h"

namespace kirvo {

class StepsTable : public StepSink {
 public:
  // The lines go to the end of `text`, for the caller to write out; the derivation renders
  // the words. Letters are written as the model's character map has them, when it has one.
  StepsTable(std::string& text, Derivation& derivation, bool pairMode,
             const CharacterMap* map = nullptr);

  // The first line of the file.
  static std::string_view Header(bool pairMode);

  // The entry whose derivation the steps that follow belong to.
  void BeginEntry(const ListEntry& entry);
  void Step(StepStage stage, const RuleRecord& rule, const SegmentWord& word) override;
  // The derived word, before the pair is judged (which takes the working word).
  void Derived();
  // The final line of the entry.
  void EndEntry(const PairVerdict* verdict);

 private:
  std::string Form(const SegmentWord& word);

  std::string& text_;
  Derivation& derivation_;
  const CharacterMap* map_ = nullptr;
  std::string Letters(std::string_view cp437) const;
  bool pairMode_;
  std::string entryColumns_;  // "number\tetymon\t"
  std::string reflex_;
  std::string final_;
  RenderedWord rendered_;
};

}  // namespace kirvo
