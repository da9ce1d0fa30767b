#pragma once
// Everything the engine itself says on the screen: the consistency guards of the condition
// tests and changers (token lists that neither the makeup reader nor the editor builds), the
// warnings of word coding and INSERT, and the INSERT length caution. Each is written at the
// cursor; the ones that wait read a whole key (both bytes of an extended one). Nothing here
// allocates, so a guard met in the middle of a batch run costs no more than its text.
//
// When the world has message lines (a run from the command line), each message goes there as
// plain lines instead, and nothing waits.
#include <cstdint>
#include <string_view>

#include "model/World.h"
#include "platform/BoundedString.h"

namespace kirvo {

class EngineMessages {
 public:
  explicit EngineMessages(World& world) : world_(world), console_(world.console) {}

  Console& console() { return console_; }

  // Condition tests.
  void IfGlosstype(uint8_t glosstype);
  void ConstantFeature(uint8_t featureCode);
  void VartesRelation();
  void CountSign();
  void CountComparison();
  void BranchingConjunction();
  void SearchSign(uint8_t signCode);

  // Changers.
  void ThenGlosstype(uint8_t glosstype);
  void ConchaSign(uint8_t signCode);
  void VarchaRelation();
  void InschaLocationType(uint8_t locationType);
  void InsertLetterMissing(std::string_view rule, uint8_t letter);
  void InsertCaution(std::string_view rule, uint8_t letter);

  // Word coding.
  void CharacterNotInAlphabet(uint8_t ch);

 private:
  // Text at the cursor, or into the pending line.
  void Text(std::string_view text);
  void Glyphs(std::string_view text);
  void Glyph(uint8_t ch);
  void Number(int number);
  void EndLine();
  void Line(std::string_view text);
  void LineWithNumber(std::string_view text, int number);
  void WaitKey();
  void InsertCautionBox(std::string_view rule, uint8_t letter);

  World& world_;
  Console& console_;
  BoundedString<512> pending_;
};

}  // namespace kirvo
