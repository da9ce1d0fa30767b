/*
 * Turns each condition the engine reports into fixed wording, and sends it either to the console
 * or to the world's message lines. The small private writers choose between the two on every call
 * by testing world_.messageLines, so the public messages are mostly written once for both. On the
 * console the text appears at once; otherwise it gathers in pending_ until EndLine hands it over
 * as one line. A message must therefore finish with EndLine, directly or through Line, or its text
 * would run into the next one.
 */
#include "engine/EngineMessages.h"

#include <algorithm>
#include <charconv>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

void EngineMessages::WaitKey() {
  if (world_.messageLines == nullptr) WaitForAnyKey(world_);
}

void EngineMessages::Text(std::string_view text) {
  if (world_.messageLines == nullptr) {
    console_.Write(text);
  } else {
    pending_.Append(text);
  }
}

void EngineMessages::Glyphs(std::string_view text) {
  if (world_.messageLines == nullptr) {
    console_.WriteGlyphs(text);
  } else {
    pending_.Append(text);
  }
}

// Writes the byte as a character, where Number writes its value: 65 gives "A" here and "65" there.
void EngineMessages::Glyph(uint8_t ch) {
  if (world_.messageLines == nullptr) {
    console_.WriteGlyph(ch);
  } else {
    const char c = static_cast<char>(ch);
    pending_.Append(std::string_view(&c, 1));
  }
}

void EngineMessages::Number(int number) {
  // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion always fits; no
  // terminating zero is written or needed.
  char digits[12];
  auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void EngineMessages::EndLine() {
  if (world_.messageLines == nullptr) {
    console_.WriteLine();
  } else {
    // The engine's messages are code page 437 text, shown as the screen would show them.
    world_.messageLines->Line(Cp437ToUtf8(pending_.view()));
    // Emptied here so that the next message starts a line of its own.
    pending_ = std::string_view();
  }
}

void EngineMessages::Line(std::string_view text) {
  Text(text);
  EndLine();
}

void EngineMessages::LineWithNumber(std::string_view text, int number) {
  Text(text);
  Number(number);
  EndLine();
}

void EngineMessages::IfGlosstype(uint8_t glosstype) {
  LineWithNumber("TEST DISTRIBUTOR: CHECK GLOSSTYPE ", glosstype);
  WaitKey();
}

void EngineMessages::ConstantFeature(uint8_t featureCode) {
  Line("ERROR in Constant-type line:");
  Text("Internal code = ");
  Number(featureCode);
  Line(" for feature name ,");
  // The range is fixed text, not worked out from the loaded alphabet: 53 is 30+featmax only for a
  // featmax of 23.
  Line("where expected from 30-2 to 30+featmax (28-53).");
  WaitKey();
}

// Returns without waiting for a key, unlike ConstantFeature, so on the console the run goes
// straight on.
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
  Text("Rule \"");
  Glyphs(rule);
  Text("\" tries to INSert \"");
  Glyph(letter);
  Line("\",");
  Line("but it's not in the Alphabet.");
}

// The console gets a framed box, the message lines one plain sentence in which the name is not cut
// to a frame's width.
void EngineMessages::InsertCaution(std::string_view rule, uint8_t letter) {
  if (world_.messageLines == nullptr) {
    InsertCautionBox(rule, letter);
    return;
  }
  Text("CAUTION:  Rule \"");
  Glyphs(rule);
  Text("\" cannot insert \"");
  Glyph(letter);
  Line("\" because word is at maximum permissible length.");
}

void EngineMessages::InsertCautionBox(std::string_view rule, uint8_t letter) {
  constexpr int kLeft = 12;
  constexpr int kRows = 5;
  // The frame is as wide as the rule's name needs (its own width for names of up to 12
  // characters), as far as the screen goes; a longer name is cut at the frame.
  constexpr std::size_t kFixedText = 38;  // the first line without the name
  constexpr std::size_t kLeastInner = 50;
  constexpr std::size_t kMostInner = Screen::kColumns - kLeft - 1;
  // A 5-character name needs 43 columns and gets the least, 50; a 20-character one gets 58.
  // std::clamp requires kLeastInner not to exceed kMostInner, so the screen must have at least 63
  // columns.
  const std::size_t inner = std::clamp(kFixedText + rule.size(), kLeastInner, kMostInner);
  // The subtraction cannot wrap, as inner is at least 50. After the cut, fixed text and name
  // together never exceed inner, which keeps the right-hand bar in line.
  rule = rule.substr(0, inner - kFixedText);
  // The box goes on the cursor's line; it is moved up only as far as it must be to fit on the
  // screen. Putting the whole screen back afterwards (rather than clearing below the cursor)
  // keeps what a batch run shows below its list window.
  const int cursorRow = console_.Window().top + console_.WhereY() - 1;
  // The last row the box can start on and still fit: on a 25-row screen that is 21, giving rows 21
  // to 25.
  const int top = std::min(cursorRow, Screen::kRows - kRows + 1);
  // The two extra columns are the side bars. At kMostInner the right edge falls exactly on the
  // screen's last column.
  const int width = static_cast<int>(inner) + 2;
  OpenBox(world_, kLeft, top, kLeft + width - 1, top + kRows - 1);
  auto pad = [this](std::size_t written, std::size_t room) {
    for (std::size_t n = written; n < room; ++n) console_.WriteChar(' ');
  };
  auto frameLine = [&](std::string_view left, std::string_view right) {
    console_.Write(left);
    for (std::size_t i = 0; i < inner; ++i) console_.Write("─"_cp);
    console_.Write(right);
  };
  frameLine("┌"_cp, "┐"_cp);
  console_.GotoXY(1, 2);
  console_.Write("│  "_cp);
  WriteBlinking(world_, "CAUTION:");
  console_.Write("  Rule \"");
  console_.WriteGlyphs(rule);
  console_.Write("\" cannot insert \"");
  console_.WriteGlyph(letter);
  console_.Write("\" ");
  pad(kFixedText + rule.size(), inner);
  console_.Write("│"_cp);
  console_.GotoXY(1, 3);
  console_.Write("│  because word is at maximum permissible length."_cp);
  // 48 is the length of the text after the left bar, its two leading blanks included; it must
  // change with the wording, as must the 28 below and kFixedText above.
  pad(48, inner);
  console_.Write("│"_cp);
  console_.GotoXY(1, 4);
  console_.Write("│  Press any key to continue."_cp);
  pad(28, inner);
  console_.Write("│"_cp);
  console_.GotoXY(1, 5);
  frameLine("└"_cp, "┘"_cp);
  // Has to come before the box is closed, or the caution would vanish unread.
  WaitKey();
  CloseBoxRestoringAll(world_);
}

void EngineMessages::CharacterNotInAlphabet(uint8_t ch) {
  Text("WARNING:  CHARACTER \"");
  Glyph(ch);
  Text("\" IN WORD BUT NOT IN ALPHABET.");
  // Only the message lines need the line ended, to send the pending text; on the console the
  // cursor stays just after the warning.
  if (world_.messageLines != nullptr) EndLine();
}

}  // namespace kirvo
