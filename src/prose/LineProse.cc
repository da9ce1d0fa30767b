/*
 * Puts one coded rule line into English sentences. LineProse writes a heading from the label in
 * cell 1 and leaves the sentence open, then IfBody or ThenBody picks the body from the type in
 * cell 2. The bodies append to one ProseText, reading their operands from cell 3 onwards.
 * WrapIntoRows is a separate step that cuts the finished lines to a display width.
 */
#include "prose/LineProse.h"

#include <algorithm>
#include <string_view>

#include "model/TokenCodes.h"
#include "prose/Phrases.h"

namespace kirvo {

using prose::LocationPhrase;
using prose::QuotedFeature;
using prose::QuotedName;

namespace {

// Collects text with the last line always open: Put extends it and EndLine starts a new one. A
// text that finishes with EndLine therefore has an empty last line.
class ProseText {
 public:
  void Put(std::string_view piece) { lines_.back() += piece; }
  void EndLine() { lines_.emplace_back(); }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  // Starts with one empty line, since Put needs a last line to append to. Take moves the lines
  // out, so nothing may be put afterwards.
  std::vector<std::string> lines_{1};
};

// Codes without a meaning are shown in the text with their number, so a damaged line can still be
// read.
std::string Unknown(std::string_view what, int value) {
  return "(unknown " + std::string(what) + " " + std::to_string(value) + ")";
}

std::string IfLetter(uint8_t label) {
  if (!code::IsIfLabel(label)) return Unknown("label", label);
  return std::string(1, code::IfLabelLetter(label));
}

// The second line is left open after "If" or "...then" so that the body continues the same
// sentence.
void Heading(ProseText& t, uint8_t label, bool ifPart) {
  if (ifPart) {
    t.Put("IF-Line " + IfLetter(label) + ":");
    t.EndLine();
    t.Put("  If ");
    return;
  }
  if (code::IsThenLabel(label))
    t.Put("THEN-Line " + std::to_string(label - code::kThenLabelBase) + ":");
  else
    t.Put("THEN-Line " + Unknown("label", label) + ":");
  t.EndLine();
  t.Put("  ...then ");
}

// Groups start at cells 3, 7 ... 39; the first is always read, and the reading goes on while
// the next group has a location type.
void ConstantBody(ProseText& t, const LineCells& c, bool ifPart, const Alphabet& alphabet) {
  // A group holds the feature's sign, the feature, the location type and the location value, in
  // that order.
  for (int g = 3; g + 3 <= kLineCells; g += 4) {
    t.Put(LocationPhrase(c[g + 2], c[g + 3]));
    t.Put(ifPart ? "is " : "becomes ");
    t.Put(QuotedFeature(c[g], c[g + 1], alphabet));
    // The next group starts at g + 4 and has its type two cells further on. For the group at cell
    // 3 that is cell 9; a zero there ends the list.
    if (g + 6 > kLineCells || c[g + 6] == 0) return;
    t.Put(", and");
    t.EndLine();
  }
}

void AlphaBody(ProseText& t, const LineCells& c, const Alphabet& alphabet) {
  // Cells 3 to 5 hold the first feature and its location, cell 6 the sign, and cells 7 to 9 the
  // second feature and its location.
  const bool allA = c[3] == code::kAll, allB = c[7] == code::kAll;
  const bool sameSegments = allA && allB && c[6] == code::kEqual;
  // "ALL" makes sense only on both sides with an equal sign. One "ALL" alone, or two with another
  // sign, gives the warning in place of a sentence.
  if ((allA || allB) && !sameSegments) {
    for (std::string_view row :
         {"*** WARNING:  IN THIS (VARIABLE) TYPE OF LINE,",
          "IF \"ALL\" IS CHOSEN FOR EITHER OF THE FEATURE NAMES,",
          "THEN _BOTH_ MUST BE \"ALL\", AND THE SIGN BETWEEN THEM", "MUST BE \"=\"."}) {
      t.Put(row);
      t.EndLine();
    }
    return;
  }
  if (sameSegments) {
    t.Put(LocationPhrase(c[4], c[5]));
    t.EndLine();
    t.Put("is identical in every feature value to ");
    t.EndLine();
    t.Put(LocationPhrase(c[8], c[9]));
    t.EndLine();
    return;
  }
  t.Put("the feature " + QuotedName(c[3], alphabet) + " of " + LocationPhrase(c[4], c[5]));
  t.EndLine();
  // Any sign other than kEqual reads as the opposite value.
  t.Put(c[6] == code::kEqual ? "has the same value as " : "has the opposite value from ");
  t.EndLine();
  t.Put("the feature " + QuotedName(c[7], alphabet) + " of " + LocationPhrase(c[8], c[9]) + "...");
}

// One end of a counted stretch; false when its location type has no words (the line then
// goes on without a line end).
bool CountEnd(ProseText& t, uint8_t locType, uint8_t value, prose::SearchEnd end,
              const Alphabet& alphabet) {
  // For a search the value is passed to SearchPhrase together with which end of the stretch it
  // describes, as the wording may depend on it.
  if (locType == code::kSearch) {
    t.Put(prose::SearchPhrase(value, end, alphabet));
    return true;
  }
  t.Put(LocationPhrase(locType, value));
  return locType == code::kWordPosition || locType == code::kRelative;
}

std::string_view ComparisonPiece(uint8_t comparison) {
  switch (comparison) {
    case code::kLess:
      return "less than ";
    case code::kEqualTo:
      return "equal to ";
    case code::kGreater:
      return "greater than ";
    default:
      return {};
  }
}

void CountBody(ProseText& t, const LineCells& c, const Alphabet& alphabet) {
  // Cells 3 and 4 say what is counted, 5 to 8 where the stretch begins and ends, and 9 and 10 hold
  // the comparison and the number.
  const uint8_t sign = c[3], feature = c[4];
  const uint8_t fromType = c[5], fromValue = c[6], toType = c[7], toValue = c[8];
  if (feature == code::kSegment) {
    // Counting any segment between the focus and a word edge only says where the focus is.
    const auto focusAnd = [&](uint8_t edge) {
      const auto isFocus = [](uint8_t type, uint8_t value) {
        return type == code::kRelative && value == code::LocationValue(0);
      };
      const auto isEdge = [edge](uint8_t type, uint8_t value) {
        return type == code::kWordPosition && value == edge;
      };
      // The stretch may run either way, from the focus to the edge or from the edge to the focus.
      return (isFocus(fromType, fromValue) && isEdge(toType, toValue)) ||
             (isEdge(fromType, fromValue) && isFocus(toType, toValue));
    };
    // These two sentences replace the whole comparison: the method returns without looking at
    // cells 9 and 10.
    if (focusAnd(code::LocationValue(-1))) {
      t.Put("the focus is on the word-final segment,... ");
      return;
    }
    if (focusAnd(code::LocationValue(1))) {
      t.Put("the focus is on the word-initial segment,... ");
      return;
    }
  }
  t.Put("the number of ");
  // A feature code below kFeatureBase adds no description, so the text reads "the number of
  // segments".
  if (feature >= code::kFeatureBase) t.Put(QuotedFeature(sign, feature, alphabet) + " ");
  t.Put("segments, counting ");
  t.EndLine();
  t.Put("FROM ");
  // Only the FROM end uses the result. After the TO end the sentence runs on with "-- inclusive
  // --" on the same line.
  if (CountEnd(t, fromType, fromValue, prose::SearchEnd::kFrom, alphabet)) t.EndLine();
  t.Put("TO ");
  CountEnd(t, toType, toValue, prose::SearchEnd::kTo, alphabet);
  t.Put("-- inclusive -- ");
  t.EndLine();
  t.Put("is ");
  t.Put(ComparisonPiece(c[9]));
  // Counts are stored with an offset, so kCountBase + 2 prints as 2. A smaller code cannot be a
  // count and is shown as unknown.
  if (c[10] >= code::kCountBase)
    t.Put(std::to_string(c[10] - code::kCountBase));
  else
    t.Put(Unknown("count", c[10]));
  t.Put(", ...");
}

std::string ReferenceLetter(uint8_t reference) {
  // The subtraction is done in int, so a reference below the base becomes negative and fails the
  // range check instead of wrapping round to a valid label.
  const int label = reference - code::kLabelRefBase;
  if (label < code::kFirstIfLabel || label > code::kLastIfLabel)
    return Unknown("line reference", reference);
  return std::string(1, code::IfLabelLetter(static_cast<uint8_t>(label)));
}

void BranchingBody(ProseText& t, const LineCells& c) {
  t.Put("line " + ReferenceLetter(c[3]) + " is true ");
  // A connective that is neither kAnd nor kOr adds no word between the two conditions.
  if (c[4] == code::kAnd) t.Put("and ");
  if (c[4] == code::kOr) t.Put("or ");
  t.Put("line " + ReferenceLetter(c[5]) + " is true ...");
}

std::string RelativeInsertPiece(int n) {
  // The inserted segment ends up n places from the focus, so one fewer lies between them: -3 gives
  // "before the 2 segments that precede" and 3 gives "after the 2 segments that follow". The text
  // stops short of naming the focus, which InsertBody adds.
  if (n >= -6 && n <= -3) return "before the " + std::to_string(-1 - n) + " segments that precede ";
  if (n >= 3 && n <= 6) return "after the " + std::to_string(n - 1) + " segments that follow ";
  switch (n) {
    case -2:
      return "before the segment that precedes ";
    case -1:
      return "immediately preceding ";
    case 0:
      return "-- replacing ";
    case 1:
      return "immediately following ";
    case 2:
      return "after the segment that follows ";
    // Beyond six places either way there is no wording, and InsertBody then adds only "the focus
    // segment."
    default:
      return {};
  }
}

std::string WordInsertPiece(int n) {
  // Here n is the place the new segment takes in the word, counted from the end when negative: -3
  // puts it before the last 2 segments, and 3 puts it after the first 2. Unlike the relative form,
  // these are complete sentences.
  if (n >= -6 && n <= -3) return "before the word's last " + std::to_string(-1 - n) + " segments.";
  if (n >= 3 && n <= 6) return "after the word's first " + std::to_string(n - 1) + " segments.";
  switch (n) {
    case -2:
      return "before the word-final segment.";
    case -1:
      return "in word-final position.";
    case 1:
      return "in word-initial position.";
    case 2:
      return "after the word's initial segment.";
    // Zero lands here too, since word positions count from 1 or -1.
    default:
      return {};
  }
}

void InsertBody(ProseText& t, const LineCells& c) {
  t.Put("the segment \"");
  t.Put(std::string(1, static_cast<char>(c[3])));
  t.Put("\" is inserted ");
  t.EndLine();
  // Removing the base restores the signed position. It is done in int because positions before the
  // focus or from the word's end are negative.
  const int n = static_cast<int>(c[5]) - code::kLocationBase;
  // Any location type other than kRelative is read as a word position.
  if (c[4] == code::kRelative)
    t.Put(RelativeInsertPiece(n) + "the focus segment.");
  else
    t.Put(WordInsertPiece(n));
}

void SwapBody(ProseText& t, const LineCells& c) {
  t.Put(LocationPhrase(c[3], c[4]));
  t.EndLine();
  t.Put("is interchanged with ");
  t.EndLine();
  t.Put(LocationPhrase(c[5], c[6]));
  // Closes the line, so the result has an empty last line that WrapIntoRows keeps as an empty row.
  t.EndLine();
}

void IfBody(ProseText& t, const LineCells& c, const Alphabet& alphabet) {
  switch (c[2]) {
    case code::kConstant:
      return ConstantBody(t, c, true, alphabet);
    case code::kAlpha:
      return AlphaBody(t, c, alphabet);
    case code::kCount:
      return CountBody(t, c, alphabet);
    case code::kBranching:
      return BranchingBody(t, c);
    // An unknown type adds nothing, leaving the heading and its open "  If ".
    default:
      return;
  }
}

void ThenBody(ProseText& t, const LineCells& c, const Alphabet& alphabet) {
  // Constant and alpha lines share their bodies with the IF part, and only the constant one
  // changes its verb. Count and branching types are not accepted here and fall to the default.
  switch (c[2]) {
    case code::kConstant:
      return ConstantBody(t, c, false, alphabet);
    case code::kAlpha:
      return AlphaBody(t, c, alphabet);
    case code::kInsert:
      return InsertBody(t, c);
    case code::kDelete:
      t.Put(LocationPhrase(c[3], c[4]) + "is deleted.");
      return;
    case code::kSwap:
      return SwapBody(t, c);
    default:
      return;
  }
}

}  // namespace

std::vector<std::string> LineProse(const LineCells& line, bool ifPart, const Alphabet& alphabet) {
  ProseText t;
  Heading(t, line[1], ifPart);
  if (ifPart)
    IfBody(t, line, alphabet);
  else
    ThenBody(t, line, alphabet);
  return t.Take();
}

std::vector<std::string> WrapIntoRows(const std::vector<std::string>& lines, int width) {
  // A width of zero would keep the loop below from advancing, so at least 1 is used.
  const auto w = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    // The loop makes no pass for an empty line, so its row is added here.
    if (line.empty()) rows.emplace_back();
    // Rows are cut at the width without regard to words: ten characters at width 4 give rows of 4,
    // 4 and 2, and eight give exactly two rows.
    for (std::size_t at = 0; at < line.size(); at += w) rows.push_back(line.substr(at, w));
  }
  return rows;
}

}  // namespace kirvo
