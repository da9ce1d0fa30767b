#include "engine/EngineMessages.h"

#include <algorithm>
#include <charconv>

#include "platform/Cp437.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

void WriteNumber(Console& console, int number) {
  char digits[12];
  auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  console.Write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

void WriteLetter(Console& console, uint8_t letter) {
  const bool acted = letter == 7 || letter == 8 || letter == 10 || letter == 13;
  console.WriteChar(acted ? '?' : letter);
}

void WriteLetters(Console& console, std::string_view letters) {
  for (char c : letters) WriteLetter(console, static_cast<uint8_t>(c));
}

void EngineMessages::Line(std::string_view text) {
  console_.WriteLine(text);
}

void EngineMessages::LineWithNumber(std::string_view text, int number) {
  console_.Write(text);
  WriteNumber(console_, number);
  console_.WriteLine();
}

void EngineMessages::IfGlosstype(uint8_t glosstype) {
  LineWithNumber("TEST DISTRIBUTOR: CHECK GLOSSTYPE ", glosstype);
  WaitKey();
}

void EngineMessages::ConstantFeature(uint8_t featureCode) {
  Line("ERROR in Constant-type line:");
  console_.Write("Internal code = ");
  WriteNumber(console_, featureCode);
  Line(" for feature name ,");
  Line("where expected from 30-2 to 30+featmax (28-53).");
  WaitKey();
}

void EngineMessages::VartesRelation() {
  Line("vartes: a variable-type line has error for sign");
}

void EngineMessages::CountSign() {
  Line("Testing count-type gloss:  FIRST ITEM AFTER WORD \"COUNT\" MUST BE \"+\" OR \"-\".");
}

void EngineMessages::CountComparison() {
  Line("Count-type gloss:  CHECK COMPARISON SIGN");
}

void EngineMessages::BranchingConjunction() {
  Line("BRANCHING LINE CONJUNCTION ERROR");
}

void EngineMessages::SearchSign(uint8_t signCode) {
  LineWithNumber("error, expected 121-122, got ", signCode);
  WaitKey();
}

void EngineMessages::ThenGlosstype(uint8_t glosstype) {
  LineWithNumber("CHNGER--SO-CALLED GLOSSTYPE =", glosstype);
}

void EngineMessages::ConchaSign(uint8_t signCode) {
  LineWithNumber("1:ERROR IN CONSTANT-TYPE CHANGER:FOR SIGN, ", signCode);
}

void EngineMessages::VarchaRelation() {
  Line("varcha: a variable-type line has error for sign");
}

void EngineMessages::InschaLocationType(uint8_t locationType) {
  LineWithNumber("INSCHA:  Error, expecting 73 or 74 for location type, got ", locationType);
  WaitKey();
}

void EngineMessages::InsertLetterMissing(std::string_view rule, uint8_t letter) {
  console_.Write("Rule \"");
  console_.Write(rule);
  console_.Write("\" tries to INSert \"");
  WriteLetter(console_, letter);
  Line("\",");
  Line("but it's not in the Alphabet.");
}

void EngineMessages::InsertCaution(std::string_view rule, uint8_t letter) {
  constexpr int kLeft = 12;
  constexpr int kRows = 5;
  // The box goes on the cursor's line; it is moved up only as far as it must be to fit on the
  // screen. Putting the whole screen back afterwards (rather than clearing below the cursor)
  // keeps what a batch run shows below its list window.
  const Console::Snapshot saved = console_.Save();
  const int cursorRow = console_.Window().top + console_.WhereY() - 1;
  const int top = std::min(cursorRow, Screen::kRows - kRows + 1);
  const uint8_t normal = console_.Attribute();
  console_.FullWindow();
  console_.GotoXY(kLeft, top);
  console_.Write("┌──────────────────────────────────────────────────┐"_cp);
  console_.GotoXY(kLeft, top + 1);
  console_.Write("│  "_cp);
  console_.SetTextColour(static_cast<uint8_t>((colourDisplay_ ? kWhite : kLightGrey) | kBlink));
  console_.Write("CAUTION:");
  console_.SetAttribute(normal);
  console_.Write("  Rule \"");
  console_.Write(rule);
  console_.Write("\" cannot insert \"");
  WriteLetter(console_, letter);
  console_.Write("\" ");
  for (int n = static_cast<int>(rule.size()); n < 12; ++n) console_.WriteChar(' ');
  console_.Write("│"_cp);
  console_.GotoXY(kLeft, top + 2);
  console_.Write("│  because word is at maximum permissible length.  │"_cp);
  console_.GotoXY(kLeft, top + 3);
  console_.Write("│  Press any key to continue.                      │"_cp);
  console_.GotoXY(kLeft, top + 4);
  console_.Write("└──────────────────────────────────────────────────┘"_cp);
  WaitKey();
  console_.Restore(saved);
}

void EngineMessages::CharacterNotInAlphabet(uint8_t ch) {
  console_.Write("WARNING:  CHARACTER \"");
  WriteLetter(console_, ch);
  console_.Write("\" IN WORD BUT NOT IN ALPHABET.");
}

}  // namespace kirvo
