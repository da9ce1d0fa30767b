#pragma once
// The two forms of a derivation line: on the screen, where the letters start in column 30
// and marked letters are highlighted, and in the singleton result file, where they start in
// column 31 and a second line puts a ^ under each marked letter. The etymon of the first
// line stands in the same column as the letters of every step line.
#include <string_view>

#include "engine/WordCoding.h"
#include "platform/BoundedString.h"
#include "platform/Console.h"

namespace kirvo {

// The longest file line: a label of 255 characters, 30 letters and a full deviation text.
using ResultLineText = BoundedString<3 + 255 + 1 + 4 + MaxWordLength + 2 + kMaxDeviationText>;

// "ETYMON -->" and 19 blanks, then the etymon, at the cursor and a line break.
void ShowEtymonOnScreen(Console& console, std::string_view etymon);
void ShowStepOnScreen(Console& console, bool colourDisplay, std::string_view label,
                      const RenderedWord& word);

void FormatEtymonLine(std::string_view etymon, ResultLineText& line);
void FormatStepLine(std::string_view label, const RenderedWord& word, ResultLineText& line);
// 30 blanks and the marks; only written when a segment is marked.
void FormatMarkLine(const RenderedWord& word, ResultLineText& line);

}  // namespace kirvo
