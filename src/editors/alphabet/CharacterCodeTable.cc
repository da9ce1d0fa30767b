#include "editors/alphabet/CharacterCodeTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/alphabet/CharacterSets.h"

namespace kirvo {

namespace {

constexpr int kColumns = 5;
// Box-line columns (1 is the left frame) where each table column's codes end and its
// characters stand.
constexpr std::array<int, kColumns> kCodeEnds = {12, 25, 39, 53, 67};
constexpr std::array<int, kColumns> kGlyphColumns = {15, 28, 42, 56, 70};

// The table's familiar layout: on every second line the characters of the last three columns
// stand one cell further right, but for 249 and 254.
int GlyphColumn(int line, int column, uint8_t code) {
  const bool shifted =
      line % 2 == 1 && column >= 2 && !(column == 4 && (code == 249 || code == 254));
  return kGlyphColumns[static_cast<std::size_t>(column)] + (shifted ? 1 : 0);
}

std::vector<uint8_t> ListedCodes() {
  std::vector<uint8_t> codes;
  for (int code = 1; code < 256; ++code) {
    const auto c = static_cast<uint8_t>(code);
    if (AcceptedByNumber(code) && !OfferedByAPicker(c)) codes.push_back(c);
  }
  return codes;
}

}  // namespace

std::string CodeTableLine(int line) {
  static const std::vector<uint8_t> codes = ListedCodes();
  // Indexed by box-line column, the left frame's cell included.
  std::string cells(kCodeTableBoxWidth - 1, ' ');
  if (line < 0 || line >= kCodeTableLines) return cells.substr(1);
  for (int column = 0; column < kColumns; ++column) {
    const auto at = static_cast<std::size_t>(column * kCodeTableLines + line);
    if (at >= codes.size()) break;
    const uint8_t code = codes[at];
    const std::string digits = std::to_string(code);
    const int end = kCodeEnds[static_cast<std::size_t>(column)];
    cells.replace(static_cast<std::size_t>(end) - digits.size(), digits.size(), digits);
    cells[static_cast<std::size_t>(GlyphColumn(line, column, code) - 1)] = static_cast<char>(code);
  }
  return cells.substr(1);
}

}  // namespace kirvo
