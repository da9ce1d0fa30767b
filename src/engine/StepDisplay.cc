/*
 * Lays out derivation lines, written straight to the console or built in a caller's buffer for a
 * file. Both forms take a word already rendered as letters, marks and deviation, and line up
 * etymon and letters by fixed widths, so the layout constants have to change together.
 */
#include "engine/StepDisplay.h"

#include "ui/Colours.h"

namespace kirvo {

namespace {

constexpr std::string_view kEtymonLabel = "ETYMON -->                   ";  // 10 + 19 blanks
// The arrow text fills columns 26 to 29, so the letters start right where the etymon does after
// its label of 29 characters.
constexpr int kArrowColumn = 26;
constexpr std::size_t kScreenDeviation = 29;  // longer texts are cut to 26 and "..."
constexpr std::size_t kFileLabelField = 23;   // label, colon and blanks
constexpr std::size_t kFileMarkIndent = 30;

}  // namespace

void ShowEtymonOnScreen(Console& console, std::string_view etymon) {
  console.Write(kEtymonLabel);
  console.WriteLetters(etymon);
  console.WriteLine();
}

void ShowStepOnScreen(Console& console, bool colourDisplay, std::string_view label,
                      const RenderedWord& word) {
  console.GotoXY(1, console.WhereY());
  console.Write(label);
  console.Write(":");
  console.GotoXY(kArrowColumn, console.WhereY());
  console.Write("=>  ");
  for (std::size_t i = 0; i < word.letters.size(); ++i) {
    const auto letter = static_cast<uint8_t>(word.letters[i]);
    if (word.marks[i] == '^') {
      console.SetAttribute(MarkedLetterAttribute(colourDisplay));
      console.WriteLetter(letter);
      console.SetAttribute(NormalAttribute(colourDisplay));
    } else {
      console.WriteLetter(letter);
    }
  }
  console.Write("  ");
  const std::string_view deviation = word.deviation.view();
  // A text of 29 characters is shown whole; one of 30 becomes 26 characters and three dots, again
  // 29.
  if (deviation.size() > kScreenDeviation) {
    console.Write(deviation.substr(0, 26));
    console.Write("...");
  } else {
    console.Write(deviation);
  }
  console.WriteLine();
}

void FormatEtymonLine(std::string_view etymon, ResultLineText& line) {
  line = kEtymonLabel;
  // One blank more than on the screen: 29 + 1 characters stand before the etymon, as 3 + 23 + 4 do
  // before a step's letters.
  line.PushBack(' ');
  line.Append(etymon);
}

void FormatStepLine(std::string_view label, const RenderedWord& word, ResultLineText& line) {
  line = "   ";
  line.Append(label);
  line.PushBack(':');
  while (line.size() < 3 + kFileLabelField) line.PushBack(' ');
  line.Append("=>  ");
  line.Append(word.letters.view());
  line.Append("  ");
  line.Append(word.deviation.view());
}

void FormatMarkLine(const RenderedWord& word, ResultLineText& line) {
  line.Clear();
  line.Resize(kFileMarkIndent, ' ');
  line.Append(word.marks.view());
}

}  // namespace kirvo
