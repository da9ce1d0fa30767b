#pragma once
// Everything the engine itself says on the screen: the consistency guards of the condition
// tests and changers (token lists that neither the makeup reader nor the editor builds), the
// warnings of word coding and INSERT, and the INSERT length caution. Each is written at the
// cursor; the ones that wait read a whole key (both bytes of an extended one). Nothing here
// allocates, so a guard met in the middle of a batch run costs no more than its text.
#include <cstdint>
#include <string_view>

#include "platform/Console.h"

namespace kirvo {

// Text attributes of the engine's screens, as the colour or the monochrome scheme has them:
// the normal colours, and the highlight of a marked letter (light cyan on the normal
// background, or black on light grey).
struct EngineColours {
  static uint8_t Normal(bool colourDisplay) { return colourDisplay ? 0x1F : 0x07; }
  static uint8_t MarkedLetter(bool colourDisplay) { return colourDisplay ? 0x1B : 0x70; }
};

// Letters and words on the screen. The few bytes the console acts on (bell, back step, line
// ends) are shown as '?', so that a letter can neither ring nor move the cursor off its line.
void WriteLetter(Console& console, uint8_t letter);
void WriteLetters(Console& console, std::string_view letters);

class EngineMessages {
 public:
  EngineMessages(Console& console, const bool& colourDisplay)
      : console_(console), colourDisplay_(colourDisplay) {}

  Console& console() { return console_; }
  bool ColourDisplay() const { return colourDisplay_; }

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
  void Line(std::string_view text);
  void LineWithNumber(std::string_view text, int number);
  void WaitKey() { console_.ReadFullKey(); }

  Console& console_;
  const bool& colourDisplay_;
};

}  // namespace kirvo
