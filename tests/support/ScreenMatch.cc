/*
 * Compares a screen with text and attribute fixtures and builds a readable test failure. The
 * public functions all call Match, which first checks the size of the fixtures, then walks the
 * rows, comparing trimmed text and, cell by cell, the attribute the legend gives for the fixture's
 * letter. Details of differing rows, attributes without a letter and the whole screen go into the
 * failure. AttrLegend translates both ways: Attr from fixture letter to attribute, LetterOf back
 * again for the report.
 */
#include "support/ScreenMatch.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kirvo::testing {

namespace {

constexpr int kShownRows = 5;

std::string RTrim(std::string s, std::string_view blanks = " ") {
  while (!s.empty() && blanks.find(s.back()) != std::string_view::npos) s.pop_back();
  return s;
}

// The rows of a fixture, 25 of them, trailing blanks dropped; nullopt when there are more.
std::optional<std::vector<std::string>> FixtureRows(std::string_view fixture) {
  std::vector<std::string> rows;
  std::string line;
  std::istringstream in{std::string(fixture)};
  while (std::getline(in, line)) rows.push_back(RTrim(line));
  if (rows.size() > Screen::kRows) return std::nullopt;
  // Short fixtures are filled up with empty rows, so rows left out at the end of a text fixture
  // must be blank on the screen.
  rows.resize(Screen::kRows);
  return rows;
}

std::string Bars(std::string_view row) {
  return "|" + std::string(row) + "|\n";
}

// One row of a comparison: the wanted and the shown form, or the one form when they agree.
void ShowPair(std::ostream& out, const char* what, const std::string& want,
              const std::string& got) {
  if (want == got) {
    out << "  " << what << "      " << Bars(got);
  } else {
    out << "  " << what << " want " << Bars(want) << "       got  " << Bars(got);
  }
}

}  // namespace

AttrLegend& AttrLegend::With(char letter, uint8_t attr) {
  // at() throws for a character outside the table, whereas Attr answers nullopt.
  byLetter_.at(static_cast<unsigned char>(letter)) = attr;
  return *this;
}

std::optional<uint8_t> AttrLegend::Attr(char letter) const {
  const auto index = static_cast<unsigned char>(letter);
  return index < byLetter_.size() ? byLetter_[index] : std::nullopt;
}

char AttrLegend::LetterOf(uint8_t attr) const {
  // Several letters may share an attribute: in the monochrome legend 0x07 belongs to '.', blank, G
  // and Y. The preferred letters settle the choice; the search below alone would pick the blank.
  for (char preferred : {'.', 'H', 'B'})
    if (byLetter_[static_cast<unsigned char>(preferred)] == attr) return preferred;
  for (std::size_t letter = 0; letter < byLetter_.size(); ++letter)
    if (byLetter_[letter] == attr) return static_cast<char>(letter);
  return 0;
}

AttrLegend ColourLegend() {
  AttrLegend legend;
  legend.With('.', 0x1F).With(' ', 0x1F).With('H', 0x4F).With('B', 0x9F);
  legend.With('C', 0x1B).With('G', 0x1A).With('Y', 0x2E);
  return legend;
}

AttrLegend MonochromeLegend() {
  AttrLegend legend;
  legend.With('.', 0x07).With(' ', 0x07).With('H', 0x70).With('B', 0x87);
  legend.With('C', 0x70).With('G', 0x07).With('Y', 0x07);
  return legend;
}

namespace {

// The comparison behind the three entry points: the text, the attributes, or both.
::testing::AssertionResult Match(const Screen& screen, std::optional<std::string_view> expected,
                                 std::optional<std::string_view> attributes,
                                 const AttrLegend& legend) {
  // A part that was not asked for becomes 25 empty rows, so the indexing below needs no check.
  const auto wantText = FixtureRows(expected.value_or(""));
  const auto wantLetters = FixtureRows(attributes.value_or(""));
  if (!wantText) return ::testing::AssertionFailure() << "expected > 25 rows";
  if (!wantLetters) return ::testing::AssertionFailure() << "expected > 25 rows of attributes";
  std::ostringstream diff, gotMap;
  std::map<int, std::string> unnamed;  // attributes without a letter, and a cell showing each
  int mismatches = 0;
  for (int r = 1; r <= Screen::kRows; ++r) {
    std::string letters = (*wantLetters)[r - 1];
    if (letters.size() > Screen::kColumns)
      return ::testing::AssertionFailure() << "row " << r << " has more than 80 attributes";
    // Letters left out at the end of a row stand for '.', and so do trailing blanks, which
    // FixtureRows has already cut off.
    letters.resize(Screen::kColumns, '.');
    std::string got, seen;  // the cells' letters, the wanted one where the cell agrees
    // Columns count from 1, so a differTo of 0 means that no cell differs.
    std::size_t differFrom = 0, differTo = 0;  // the cells that differ, as a range of columns
    for (int c = 1; attributes && c <= Screen::kColumns; ++c) {
      const std::optional<uint8_t> want = legend.Attr(letters[c - 1]);
      if (!want) {
        return ::testing::AssertionFailure()
               << "row " << r << " column " << c << ": the legend has no letter '" << letters[c - 1]
               << "'";
      }
      const uint8_t attr = screen.At(c, r).attr;
      char letter = legend.LetterOf(attr);
      if (letter == 0) {
        letter = '?';
        unnamed.try_emplace(attr, "row " + std::to_string(r) + " column " + std::to_string(c));
      }
      seen += letter;
      // An agreeing cell repeats the fixture's letter. A wanted G on a monochrome screen would
      // otherwise be reported as '.' and look like a difference.
      got += attr == *want ? letters[c - 1] : letter;
      if (attr != *want) {
        if (differTo == 0) differFrom = c;
        differTo = c;
      }
    }
    gotMap << RTrim(seen, ". ") << "\n";
    const std::string text = RTrim(screen.RowText(r));
    const bool textDiffers = expected && text != (*wantText)[r - 1];
    // Each differing row is counted, but only the first five get details: with 8, the report says
    // 8 and shows 5.
    if ((textDiffers || differTo > 0) && mismatches++ < kShownRows) {
      diff << "row " << r << ":\n";
      if (expected) ShowPair(diff, "text", (*wantText)[r - 1], text);
      if (attributes) {
        // A wrong cell is shown even where it looks blank.
        std::string shown = RTrim(got, ". ");
        // With H wanted in column 10 and '.' found, trimming would cut the row off before the
        // wrong cell; this keeps it up to column 10.
        if (shown.size() < differTo) shown = got.substr(0, differTo);
        ShowPair(diff, "attr", RTrim(letters, ". "), shown);
        if (differTo > 0) diff << "  (columns " << differFrom << " to " << differTo << ")\n";
      }
    }
  }
  if (mismatches == 0) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << mismatches << " rows differ\n" << diff.str();
  for (const auto& [attr, cell] : unnamed) {
    // The result takes each piece as a message of its own, so the hex is formatted here.
    std::ostringstream hex;
    // attr is the map's int key, so it prints as a number; a uint8_t would be written as a
    // character.
    hex << std::hex << std::uppercase << attr;
    failure << "attribute 0x" << hex.str() << " has no letter in the legend ('?'), first at "
            << cell << "\n";
  }

  failure << "whole screen:\n" << screen.Text();
  if (attributes) failure << "its attributes:\n" << gotMap.str();
  return failure;
}

}  // namespace

::testing::AssertionResult ScreenMatches(const Screen& screen, std::string_view expected) {
  // The empty legend is never consulted, because no attributes are passed.
  return Match(screen, expected, std::nullopt, AttrLegend());
}

::testing::AssertionResult ScreenMatches(const Screen& screen, std::string_view expected,
                                         std::string_view attributes, const AttrLegend& legend) {
  return Match(screen, expected, attributes, legend);
}

::testing::AssertionResult AttributesMatch(const Screen& screen, std::string_view attributes,
                                           const AttrLegend& legend) {
  return Match(screen, std::nullopt, attributes, legend);
}

}  // namespace kirvo::testing
