/*
 * Codes text as bit planes and turns coded words back into something to read. A character at
 * position p of the text sets its values at bit p of the planes, so one 32-bit plane holds one
 * value for the whole word. RenderWord goes back position by position: the index IdentifySegment
 * finds is what DescribeSegment compares the segment with, so both must be given the same alphabet
 * coding.
 */
#include "engine/WordCoding.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kirvo {

namespace {

// The first kVectors lane vectors of every letter, the rest left zero: the planes above
// featmax are never set by a letter, and a smaller alphabet codes in fewer operations.
template <int kVectors>
void OrLanes(std::string_view text, int length, const AlphabetCoding& alphabet,
             PlaneLanes (&planes)[kLaneVectors]) {
  PlaneLanes acc[kVectors] = {};
  for (int p = 1; p <= length; ++p) {
    const SpreadSegment& segment = alphabet.Spread(static_cast<uint8_t>(text[p - 1]));
    const uint32_t bit = SegmentWord::Bit(p);
    const PlaneLanes position = {bit, bit, bit, bit};
    // The AND keeps only the bit of position p in every lane, so letters at other positions are
    // left as they are.
    for (int v = 0; v < kVectors; ++v) acc[v] |= segment.lanes[v] & position;
  }
  for (int v = 0; v < kVectors; ++v) planes[v] = acc[v];
}

}  // namespace

SegmentWord EncodeWord(std::string_view text, const AlphabetCoding& alphabet,
                       EngineMessages* messages) {
  SegmentWord word;
  word.length = static_cast<int>(std::min<std::size_t>(text.size(), MaxWordLength));
  // Every value not taken from a letter starts minus, ALL and the values above featmax
  // included, so nothing a rule did to the previous word can show through.
  PlaneLanes planes[kLaneVectors] = {};
  switch (alphabet.LaneVectors()) {
    case 1:
      OrLanes<1>(text, word.length, alphabet, planes);
      break;
    case 2:
      OrLanes<2>(text, word.length, alphabet, planes);
      break;
    case 3:
      OrLanes<3>(text, word.length, alphabet, planes);
      break;
    case 4:
      OrLanes<4>(text, word.length, alphabet, planes);
      break;
    case 5:
      OrLanes<5>(text, word.length, alphabet, planes);
      break;
    case 6:
      OrLanes<6>(text, word.length, alphabet, planes);
      break;
    default:
      OrLanes<kLaneVectors>(text, word.length, alphabet, planes);
      break;
  }
  // The copy below takes as many bytes as the word's planes have, so the lane buffer must not be
  // the smaller of the two.
  static_assert(sizeof planes >= sizeof word.planes);
  std::memcpy(word.planes.data(), planes, sizeof word.planes);
  // This plane comes out set where a character is no letter of the alphabet. It is cleared even
  // when no messages are given, so the mark does not stay in the word.
  const int all = PlaneOf(-2);
  if (const uint32_t foreign = word.planes[all]; foreign != 0) {
    word.planes[all] = 0;
    if (messages != nullptr) {
      // Each round drops the lowest set bit, so the warnings come in word order. A foreign third
      // character sets bit 3, countr_zero gives 3, and text[2] is reported.
      for (uint32_t m = foreign; m != 0; m &= m - 1)
        messages->CharacterNotInAlphabet(static_cast<uint8_t>(text[std::countr_zero(m) - 1]));
    }
  }
  return word;
}

Identification IdentifySegment(const Segment& segment, const AlphabetCoding& alphabet) {
  const int count = alphabet.LetterCount();
  for (int k = 1; k <= count; ++k) {
    const LetterMasks& m = alphabet.Masks(k);
    // The first letter that fits wins, so the order of the alphabet decides between letters that
    // share their core values.
    if ((segment.bits & m.coreMask) == m.coreValues) return {alphabet.Letter(k), k};
  }
  // The search stopped at the last letter, and the segment is described against it.
  return {'?', count};
}

char DescribeSegment(const Segment& segment, int k, const AlphabetCoding& alphabet,
                     DeviationGroup& group) {
  if (k < 1 || k > alphabet.LetterCount()) return ' ';
  const LetterMasks& m = alphabet.Masks(k);
  // Lost are the features plus in the letter but not in the segment, gained those minus in the
  // letter but set in the segment. One feature adds one entry at most.
  const uint32_t lost = m.plusChars & ~segment.bits;
  const uint32_t gained = m.minusChars & segment.bits;
  if ((lost | gained) == 0) return ' ';
  for (int f = 1; f <= alphabet.featmax(); ++f) {
    const uint32_t bit = FeatureBit(f);
    if ((lost & bit) != 0) {
      group.PushBack('-');
      group.Append(alphabet.ShortName(f));
    } else if ((gained & bit) != 0) {
      group.PushBack('+');
      group.Append(alphabet.ShortName(f));
    }
  }
  return '^';
}

void RenderWord(const SegmentWord& word, const AlphabetCoding& alphabet, RenderedWord& out) {
  out.letters.Clear();
  out.marks.Clear();
  out.deviation.Clear();
  DeviationGroup group;
  for (int p = 1; p <= word.length; ++p) {
    // Neighbouring segments without deviation share one slash: groups "", "-voic", "", "+nasa"
    // give "-voic/+nasa". A slash left at the end is cut off after the loop.
    if (!out.deviation.empty() && out.deviation[out.deviation.size() - 1] != '/')
      out.deviation.PushBack('/');
    const Segment segment = word.At(p);
    const Identification id = IdentifySegment(segment, alphabet);
    group.Clear();
    out.letters.PushBack(static_cast<char>(id.letter));
    out.marks.PushBack(DescribeSegment(segment, id.index, alphabet, group));
    out.deviation.Append(group.view());
  }
  std::size_t n = out.deviation.size();
  while (n > 0 && out.deviation[n - 1] == '/') --n;
  out.deviation.Resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    char& c = out.deviation[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

}  // namespace kirvo
