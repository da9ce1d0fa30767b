/*
 * Composes the alphabet editor's refusal messages and hands them to ShowDoubleBox. The two limit
 * messages share ShowLimit, with its place and highlight colours, while the two about the Undelete
 * buffer quote the letter or name and keep the normal colours.
 */
#include "editors/alphabet/AlphabetBoxes.h"

#include <string>

#include "platform/Cp437.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kLimitColumn = 20, kLimitRow = 10, kLimitInner = 37;
constexpr int kInUseColumn = 17, kInUseRow = 7;
constexpr int kLetterInner = 33, kFeatureInner = 46;

void ShowLimit(World& world, std::string_view line) {
  HighlightColours(world);
  ShowDoubleBox(world, kLimitColumn, kLimitRow, kLimitInner,
                {"", line, "", "  PRESS ANY KEY TO CONTINUE.", ""});
  // Later drawing would otherwise go on in the highlight colours.
  NormalColours(world);
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

void ShowFeatureLimit(World& world) {
  // Padded to the 37 characters of kLimitInner. The 23 is typed in, so it does not follow a change
  // of the limit.
  ShowLimit(world, "  MAXIMUM OF 23 FEATURES PERMITTED.  ");
}

void ShowLetterLimit(World& world) {
  ShowLimit(world, "  MAXIMUM OF 70 LETTERS PERMITTED.   ");
}

void ShowLetterInUse(World& world, uint8_t letter) {
  NormalColours(world);
  // 9 characters, 3 for the quoted letter and 21 more make the 33 of kLetterInner.
  const std::string first =
      "  Letter " + Quoted(std::string(1, static_cast<char>(letter))) + " in Undelete buffer  ";
  ShowDoubleBox(world, kInUseColumn, kInUseRow, kLetterInner,
                {"", first, "  is already in alphabet.", "", "  Press any key to continue.", ""});
}

void ShowFeatureInUse(World& world, std::string_view name) {
  NormalColours(world);
  // The fixed parts and quotes take 36 characters, which leaves 10 of kFeatureInner for the name.
  const std::string first = "  Feature name " + Quoted(name) + " in Undelete buffer";
  ShowDoubleBox(world, kInUseColumn, kInUseRow, kFeatureInner,
                {first, "  is already in alphabet.", "", "  Press any key to continue.", ""});
}

}  // namespace kirvo
