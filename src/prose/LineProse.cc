/*
 * Turns the cells of one rule line into English text. LineProse writes the heading and an opener
 * that stays unended, then picks a body by the line's kind, and the body goes on writing on the
 * opener's line. The pieces are appended to one ProseText, so the spacing rests on each piece
 * bringing its own trailing space and on the order of the Put and EndLine calls. WrapIntoRows is a
 * separate later step that cuts finished lines to a width without looking at words.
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

class ProseText {
 public:
  void Put(std::string_view piece) { lines_.back() += piece; }
  void EndLine() { lines_.emplace_back(); }
  // Moves the lines out, so this must be the last call on the object: Put needs a last line to
  // append to.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  // Starts with one empty line, not with none, so that the first Put has a line to write on.
  std::vector<std::string> lines_{1};
};

std::string Unknown(std::string_view what, int value) {
  return "(unknown " + std::string(what) + " " + std::to_string(value) + ")";
}

std::string IfLetter(uint8_t label) {
  if (!code::IsIfLabel(label)) return Unknown("label", label);
  return std::string(1, code::IfLabelLetter(label));
}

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

// The location of a line's cells.
std::string LocationAt(const LineCells& c, cells::Location at) {
  return LocationPhrase(c[at.type], c[at.Value()]);
}

// The first group is always read, and the reading goes on while the next group has a
// location type.
void ConstantBody(ProseText& t, const LineCells& c, bool ifPart, const Alphabet& alphabet) {
  for (int n = 0; n < cells::kMaxGroups; ++n) {
    const cells::Group g = cells::GroupAt(n);
    t.Put(LocationAt(c, g.location));
    t.Put(ifPart ? "is " : "becomes ");
    t.Put(QuotedFeature(c[g.sign], c[g.feature], alphabet));
    // The count is tested first, so no group past the last one is ever asked for. With two groups
    // filled the text is "... is X, and", a line end, then "... is Y" with the last line left
    // open.
    if (n + 1 == cells::kMaxGroups || c[cells::GroupAt(n + 1).location.type] == 0) return;
    t.Put(", and");
    t.EndLine();
  }
}

void AlphaBody(ProseText& t, const LineCells& c, const Alphabet& alphabet) {
  const cells::AlphaCells& at = cells::kAlpha;
  // Three readings follow from these flags: "all" on both sides with the equal sign compares whole
  // segments, "all" in any other combination gives the warning in place of a body, and two named
  // features are compared one with the other.
  const bool allA = c[at.featureA] == code::kAll, allB = c[at.featureB] == code::kAll;
  const bool sameSegments = allA && allB && c[at.relation] == code::kEqual;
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
    t.Put(LocationAt(c, at.locationA));
    t.EndLine();
    t.Put("is identical in every feature value to ");
    t.EndLine();
    t.Put(LocationAt(c, at.locationB));
    t.EndLine();
    return;
  }
  t.Put("the feature " + QuotedName(c[at.featureA], alphabet) + " of " +
        LocationAt(c, at.locationA));
  t.EndLine();
  // Any relation code other than kEqual reads as the opposite value.
  t.Put(c[at.relation] == code::kEqual ? "has the same value as " : "has the opposite value from ");
  t.EndLine();
  t.Put("the feature " + QuotedName(c[at.featureB], alphabet) + " of " +
        LocationAt(c, at.locationB) + "...");
}

// One end of a counted stretch; false when its location type has no words (the line then
// goes on without a line end).
bool CountEnd(ProseText& t, uint8_t locType, uint8_t value, prose::SearchEnd end,
              const Alphabet& alphabet) {
  // Searches are handled here because LocationPhrase has no words for them.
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
  const cells::CountCells& at = cells::kCount;
  const uint8_t sign = c[at.sign], feature = c[at.feature];
  const uint8_t fromType = c[at.from.type], fromValue = c[at.from.Value()];
  const uint8_t toType = c[at.to.type], toValue = c[at.to.Value()];
  if (feature == code::kSegment) {
    // Counting any segment between the focus and a word edge only says where the focus is.
    const auto focusAnd = [&](uint8_t edge) {
      const auto isFocus = [](uint8_t type, uint8_t value) {
        return type == code::kRelative && value == code::LocationValue(0);
      };
      const auto isEdge = [edge](uint8_t type, uint8_t value) {
        return type == code::kWordPosition && value == edge;
      };
      return (isFocus(fromType, fromValue) && isEdge(toType, toValue)) ||
             (isEdge(fromType, fromValue) && isFocus(toType, toValue));
    };
    // Location value -1 is the last segment of the word and 1 the first, as in the insert pieces
    // below.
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
  // Codes below kFeatureBase name no feature, so the text goes straight on to "segments".
  if (feature >= code::kFeatureBase) t.Put(QuotedFeature(sign, feature, alphabet) + " ");
  t.Put("segments, counting ");
  t.EndLine();
  t.Put("FROM ");
  if (CountEnd(t, fromType, fromValue, prose::SearchEnd::kFrom, alphabet)) t.EndLine();
  t.Put("TO ");
  // The result is not needed for this end: "-- inclusive -- " follows on the same line whatever
  // the location was.
  CountEnd(t, toType, toValue, prose::SearchEnd::kTo, alphabet);
  t.Put("-- inclusive -- ");
  t.EndLine();
  t.Put("is ");
  t.Put(ComparisonPiece(c[at.comparison]));
  const uint8_t count = c[at.count];
  // The count is stored with kCountBase added, so kCountBase + 2 reads "2"; a smaller code would
  // come out negative and is shown as unknown.
  if (count >= code::kCountBase)
    t.Put(std::to_string(count - code::kCountBase));
  else
    t.Put(Unknown("count", count));
  t.Put(", ...");
}

std::string ReferenceLetter(uint8_t reference) {
  // Computed as an int, so a reference below the base goes negative and fails the range test
  // instead of wrapping round to a valid label. The cast back to uint8_t comes only after that
  // test.
  const int label = reference - code::kLabelRefBase;
  if (label < code::kFirstIfLabel || label > code::kLastIfLabel)
    return Unknown("line reference", reference);
  return std::string(1, code::IfLabelLetter(static_cast<uint8_t>(label)));
}

void BranchingBody(ProseText& t, const LineCells& c) {
  const cells::BranchingCells& at = cells::kBranching;
  t.Put("line " + ReferenceLetter(c[at.refA]) + " is true ");
  // Any other conjunction code adds nothing, and the two conditions stand side by side.
  if (c[at.conjunction] == code::kAnd) t.Put("and ");
  if (c[at.conjunction] == code::kOr) t.Put("or ");
  t.Put("line " + ReferenceLetter(c[at.refB]) + " is true ...");
}

// Positions count from the focus, which is 0, and the new segment lands at position n. For n = -3
// it goes before -1 - (-3) = 2 segments, and for n = 3 after 3 - 1 = 2 segments. Beyond 6 either
// way the piece is empty.
std::string RelativeInsertPiece(int n) {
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
    default:
      return {};
  }
}

// Positive positions count from the word's start and negative ones from its end: n = -3 reads
// "before the word's last 2 segments." and n = 3 "after the word's first 2 segments." There is no
// position 0 in a word, so it gives an empty piece. Each piece brings its own full stop.
std::string WordInsertPiece(int n) {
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
    default:
      return {};
  }
}

void InsertBody(ProseText& t, const LineCells& c) {
  const cells::InsertCells& at = cells::kInsert;
  t.Put("the segment \"");
  // The cell's byte goes in unchanged, whatever its value.
  t.Put(std::string(1, static_cast<char>(c[at.letter])));
  t.Put("\" is inserted ");
  t.EndLine();
  // Taking off the base gives back the signed position that both piece functions expect.
  const int n = static_cast<int>(c[at.location.Value()]) - code::kLocationBase;
  // Every type other than kRelative is read as a word position. The relative pieces stop short of
  // their noun, which is added here with the full stop.
  if (c[at.location.type] == code::kRelative)
    t.Put(RelativeInsertPiece(n) + "the focus segment.");
  else
    t.Put(WordInsertPiece(n));
}

void SwapBody(ProseText& t, const LineCells& c) {
  t.Put(LocationAt(c, cells::kSwap.a));
  t.EndLine();
  t.Put("is interchanged with ");
  t.EndLine();
  t.Put(LocationAt(c, cells::kSwap.b));
  // Ending the last line leaves an empty one after it, which WrapIntoRows turns into an empty row.
  t.EndLine();
}

// A kind that belongs only to the THEN part, such as an insert, writes nothing here, so the
// reading stops after "  If ".
void IfBody(ProseText& t, const LineCells& c, const Alphabet& alphabet) {
  switch (c[cells::kGlosstype]) {
    case code::kConstant:
      return ConstantBody(t, c, true, alphabet);
    case code::kAlpha:
      return AlphaBody(t, c, alphabet);
    case code::kCount:
      return CountBody(t, c, alphabet);
    case code::kBranching:
      return BranchingBody(t, c);
    default:
      return;
  }
}

// Constant and alpha lines share their bodies with the IF part; the false passed to ConstantBody
// turns "is" into "becomes".
void ThenBody(ProseText& t, const LineCells& c, const Alphabet& alphabet) {
  switch (c[cells::kGlosstype]) {
    case code::kConstant:
      return ConstantBody(t, c, false, alphabet);
    case code::kAlpha:
      return AlphaBody(t, c, alphabet);
    case code::kInsert:
      return InsertBody(t, c);
    case code::kDelete:
      t.Put(LocationAt(c, cells::kDelete.location) + "is deleted.");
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
  Heading(t, line[cells::kLabel], ifPart);
  if (ifPart)
    IfBody(t, line, alphabet);
  else
    ThenBody(t, line, alphabet);
  return t.Take();
}

std::vector<std::string> WrapIntoRows(const std::vector<std::string>& lines, int width) {
  // At least 1, because a step of 0 would keep the loop below from ever moving on.
  const auto w = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    // The loop below makes no row for an empty line, so it is added here.
    if (line.empty()) rows.emplace_back();
    // At width 80 a line of 170 characters gives rows of 80, 80 and 10, as substr stops at the end
    // of the line.
    for (std::size_t at = 0; at < line.size(); at += w) rows.push_back(line.substr(at, w));
  }
  return rows;
}

}  // namespace kirvo
