/*
 * Holds the character sets that the pickers offer and the rule for codes entered by number. A
 * letter key selects one of 26 groups, while numerals and typographical characters have one set
 * each; OfferedByAPicker searches them all, so that the code table can leave out what a picker
 * has. The spans handed out point at constant tables and stay valid throughout the run.
 */
#include "editors/alphabet/CharacterSets.h"

#include <algorithm>
#include <array>

namespace kirvo {

namespace {

// Groups may differ in length, since kGroups holds them as spans. Callers receive the codes in the
// order written here.
constexpr uint8_t kA[] = {97, 160, 133, 131, 132, 134, 145, 166, 65, 142, 143, 146, 224, 64};
constexpr uint8_t kB[] = {98, 66, 225};
constexpr uint8_t kC[] = {99, 135, 155, 67, 128};
constexpr uint8_t kD[] = {100, 235, 68};
constexpr uint8_t kE[] = {101, 130, 138, 136, 137, 69, 144, 238};
constexpr uint8_t kF[] = {102, 237, 70, 232, 159};
constexpr uint8_t kG[] = {103, 226, 71};
constexpr uint8_t kH[] = {104, 72};
constexpr uint8_t kI[] = {105, 161, 141, 140, 139, 73};
constexpr uint8_t kJ[] = {106, 74};
constexpr uint8_t kK[] = {107, 75};
constexpr uint8_t kL[] = {108, 76, 156};
constexpr uint8_t kM[] = {109, 230, 77};
constexpr uint8_t kN[] = {110, 164, 252, 78, 165};
constexpr uint8_t kO[] = {111, 162, 149, 147, 148, 167, 248, 79, 153, 234};
constexpr uint8_t kP[] = {112, 227, 80, 158};
constexpr uint8_t kQ[] = {113, 81};
constexpr uint8_t kR[] = {114, 82};
constexpr uint8_t kS[] = {115, 229, 83, 36, 228};
constexpr uint8_t kT[] = {116, 231, 233, 84};
constexpr uint8_t kU[] = {117, 163, 151, 150, 129, 85, 154};
constexpr uint8_t kV[] = {118, 86};
constexpr uint8_t kW[] = {119, 87};
constexpr uint8_t kX[] = {120, 88};
constexpr uint8_t kY[] = {121, 89, 157};
constexpr uint8_t kZ[] = {122, 90};

// Indexed by the letter's distance from A, so the order must stay alphabetical without gaps.
constexpr std::array<std::span<const uint8_t>, 26> kGroups = {kA, kB, kC, kD, kE, kF, kG, kH, kI,
                                                              kJ, kK, kL, kM, kN, kO, kP, kQ, kR,
                                                              kS, kT, kU, kV, kW, kX, kY, kZ};

constexpr uint8_t kNumerals[] = {49,  50,  51,  52,  53,  54,  55,  56,  57,  48,
                                 37,  43,  45,  60,  62,  61,  171, 172, 236, 240,
                                 241, 242, 243, 244, 245, 246, 247, 251, 253};

// The first three are control codes, shown as their glyphs.
constexpr uint8_t kTypographical[] = {19, 20, 21,  126, 35,  37, 94, 38, 42, 40,  41, 95,
                                      91, 93, 123, 125, 124, 92, 59, 34, 47, 174, 175};

// Both ends belong to the range.
struct CodeRange {
  int first, last;
};

// The gaps are refused: 13 falls between {11, 12} and {14, 31}. Some accepted codes are in a
// picker's set too, such as 19 and 248; these pass the test by number but are left out of the code
// table.
constexpr CodeRange kAcceptedByNumber[] = {
    {1, 6}, {9, 9}, {11, 12}, {14, 31}, {127, 127}, {168, 170}, {173, 223}, {248, 250}, {254, 254}};

bool Contains(std::span<const uint8_t> set, uint8_t code) {
  return std::find(set.begin(), set.end(), code) != set.end();
}

}  // namespace

// Either case will do: 'c' becomes 'C', and 'C' - 'A' = 2 selects kC. Any other key gives an empty
// span, which also keeps the index within 0 to 25.
std::span<const uint8_t> LetterLikeGroup(uint8_t letterKey) {
  if (letterKey >= 'a' && letterKey <= 'z') letterKey = static_cast<uint8_t>(letterKey - 'a' + 'A');
  if (letterKey < 'A' || letterKey > 'Z') return {};
  return kGroups[static_cast<std::size_t>(letterKey - 'A')];
}

std::span<const uint8_t> NumeralCharacters() {
  return kNumerals;
}

std::span<const uint8_t> TypographicalCharacters() {
  return kTypographical;
}

// Takes an int so that a number too large for a byte is refused as it stands: 260 matches no
// range, but cut to a byte it would be 4 and pass.
bool AcceptedByNumber(int code) {
  return std::any_of(std::begin(kAcceptedByNumber), std::end(kAcceptedByNumber),
                     [code](CodeRange r) { return code >= r.first && code <= r.last; });
}

bool OfferedByAPicker(uint8_t code) {
  return Contains(kNumerals, code) || Contains(kTypographical, code) ||
         std::any_of(kGroups.begin(), kGroups.end(),
                     [code](std::span<const uint8_t> group) { return Contains(group, code); });
}

}  // namespace kirvo
