#pragma once
// The byte codes of rule token lists. Every reader, writer, tester, changer and editor of
// rules uses these names and nothing else; a code means something only by its place in a
// line (111 is the Constant-type glosstype right after a label, but the letter "o" after
// INSERT).
#include <cstdint>

namespace kirvo::code {

// Labels: IF-lines 1..26 (A..Z), THEN-lines 200 + n.
inline constexpr uint8_t kFirstIfLabel = 1;
inline constexpr uint8_t kLastIfLabel = 26;
inline constexpr uint8_t kThenLabelBase = 200;
constexpr bool IsIfLabel(uint8_t c) {
  return c >= kFirstIfLabel && c <= kLastIfLabel;
}
constexpr bool IsThenLabel(uint8_t c) {
  return c > kThenLabelBase;
}
constexpr uint8_t IfLabel(char letter) {
  return static_cast<uint8_t>(letter - 'A' + 1);
}
constexpr char IfLabelLetter(uint8_t label) {
  return static_cast<char>('A' + label - 1);
}
constexpr uint8_t ThenLabel(int n) {
  return static_cast<uint8_t>((kThenLabelBase + n) & 0xFF);
}

// Glosstypes (line types).
inline constexpr uint8_t kConstant = 111;
inline constexpr uint8_t kAlpha = 112;
inline constexpr uint8_t kCount = 113;
inline constexpr uint8_t kBranching = 114;
inline constexpr uint8_t kInsert = 115;
inline constexpr uint8_t kDelete = 116;
inline constexpr uint8_t kSwap = 117;

// Signs.
inline constexpr uint8_t kPlus = 121;
inline constexpr uint8_t kMinus = 122;

// Features: 30 + index, index -2 (ALL), -1 (SEGMENT), 0 (MARK), 1..23.
inline constexpr uint8_t kFeatureBase = 30;
inline constexpr uint8_t kAll = 28;
inline constexpr uint8_t kSegment = 29;
inline constexpr uint8_t kMark = 30;
inline constexpr uint8_t kLastFeature = 53;
constexpr uint8_t Feature(int index) {
  return static_cast<uint8_t>(kFeatureBase + index);
}
constexpr int FeatureIndex(uint8_t c) {
  return static_cast<int>(c) - kFeatureBase;
}
constexpr bool IsFeature(uint8_t c) {
  return c >= kAll && c <= kLastFeature;
}

// Relations of an Alpha-type line.
inline constexpr uint8_t kEqual = 71;
inline constexpr uint8_t kNotEqual = 72;

// Location types and their values.
inline constexpr uint8_t kWordPosition = 73;
inline constexpr uint8_t kRelative = 74;
inline constexpr uint8_t kSearch = 75;
inline constexpr uint8_t kLocationBase = 60;
// The stored byte is (60 + n) mod 256; it reads back as a signed 8-bit number.
constexpr uint8_t LocationValue(int n) {
  return static_cast<uint8_t>((kLocationBase + n) & 0xFF);
}
constexpr int LocationOffset(uint8_t c) {
  return static_cast<int>(static_cast<int8_t>(static_cast<uint8_t>(c - kLocationBase)));
}

// Conjunctions of a Branching-type line.
inline constexpr uint8_t kAnd = 81;
inline constexpr uint8_t kOr = 82;

// Comparisons of a Count-type line; 90 stands for a word that was none of the three.
inline constexpr uint8_t kNoComparison = 90;
inline constexpr uint8_t kLess = 91;
inline constexpr uint8_t kEqualTo = 92;
inline constexpr uint8_t kGreater = 93;

// Counts: 100 + n, n = 0..155.
inline constexpr uint8_t kCountBase = 100;
inline constexpr int kMaxCount = 155;
constexpr uint8_t Count(int n) {
  return static_cast<uint8_t>(kCountBase + n);
}

// Label references of a Branching-type line: 140 + label.
inline constexpr uint8_t kLabelRefBase = 140;
constexpr uint8_t LabelRef(uint8_t label) {
  return static_cast<uint8_t>(kLabelRefBase + label);
}

}  // namespace kirvo::code
