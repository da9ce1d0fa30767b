#pragma once
// Letters into segments and back. Rules never see letters: a word is coded into segments of
// feature values, and whenever a step is shown each segment is turned back into the first
// letter whose Core Values it meets, with the features in which it departs from that letter
// listed beside the word.
#include <cstdint>
#include <string_view>

#include "engine/AlphabetCoding.h"
#include "engine/EngineMessages.h"
#include "engine/Segment.h"
#include "platform/BoundedString.h"

namespace kirvo {

// Every segment of a full word deviating in every feature, groups joined by slashes.
inline constexpr std::size_t kMaxDeviationText =
    MaxWordLength * kMaxFeatures * 5 + (MaxWordLength - 1);

// The group of one segment, "-voic+nasa" and so on.
using DeviationGroup = BoundedString<kMaxFeatures * 5>;

struct Identification {
  uint8_t letter = '?';  // the displayed letter, '?' when none fits
  int index = 0;         // the letter the segment is described against (0: none)
};

struct RenderedWord {
  BoundedString<MaxWordLength> letters;
  BoundedString<MaxWordLength> marks;
  BoundedString<kMaxDeviationText> deviation;
  bool AnyMarked() const { return marks.view().find('^') != std::string_view::npos; }
};

// Codes at most MaxWordLength characters: a longer text is never passed by the runs, and its
// excess is left out rather than written past the word buffer. A character that is no letter
// draws the coding warning (when messages are given) and leaves its segment without features.
SegmentWord EncodeWord(std::string_view text, const AlphabetCoding& alphabet,
                       EngineMessages* messages);

Identification IdentifySegment(const Segment& segment, const AlphabetCoding& alphabet);

// Appends the segment's deviation group against letter k to group; returns the mark, '^' when
// anything was appended, else a blank. Letter 0 (an alphabet without letters) describes
// nothing.
char DescribeSegment(const Segment& segment, int k, const AlphabetCoding& alphabet,
                     DeviationGroup& group);

void RenderWord(const SegmentWord& word, const AlphabetCoding& alphabet, RenderedWord& out);

}  // namespace kirvo
