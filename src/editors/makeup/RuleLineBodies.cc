/*
 * Writes one line of a rule to the console as text, cell by cell, with the cell under the
 * highlight in other colours. The caller makes a writer for the line, calls Label and then Body,
 * and afterwards reads the cursor to learn how many rows the text took. Body picks a SHO method by
 * the kind cell; these send their text through the Put methods, which do the highlighting and
 * write nothing once the cursor has reached kTrailerRow, where the key hints stand.
 */
#include "editors/makeup/RuleLineBodies.h"

#include <string>

#include "model/TokenCodes.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"

namespace kirvo {

namespace {

// A search cell from this value up looks for the minus of a feature. Its code is the plus code
// raised by kMinusFeatureCell, which SHOLOC takes off again to find the name.
constexpr uint8_t kMinusSearchFeatures = code::kAll + kMinusFeatureCell;

}  // namespace

LineBodyWriter::LineBodyWriter(World& world, const RuleLineState& state, const DrawnLine& line)
    : world_(world), state_(state), line_(line) {
  if (state.CursorLine > 1 && InIfPart(state) == line.ifPart)
    cursorRow_ = line.ifPart ? state.CursorLine - 1 : state.CursorLine - (state.tables.IfCount + 1);
}

bool LineBodyWriter::Highlighted(int cell) const {
  return cell != 0 && cursorRow_ == line_.row && state_.CursorCell == cell;
}

void LineBodyWriter::Put(std::string_view text, int cell) {
  if (world_.console.WhereY() >= kTrailerRow) return;
  if (Highlighted(cell)) {
    WriteHighlighted(world_, text);
  } else {
    world_.console.Write(text);
  }
}

void LineBodyWriter::PutGlyphs(std::string_view text, int cell) {
  if (world_.console.WhereY() >= kTrailerRow) return;
  if (Highlighted(cell)) HighlightColours(world_);
  world_.console.WriteGlyphs(text);
  NormalColours(world_);
}

void LineBodyWriter::PutLetter(uint8_t letter, int cell) {
  if (world_.console.WhereY() >= kTrailerRow) return;
  if (Highlighted(cell)) HighlightColours(world_);
  world_.console.WriteLetter(letter);
  NormalColours(world_);
}

void LineBodyWriter::PutFeature(int featureIndex, int cell) {
  // Checked before the lookup, so that a damaged cell shows as a question mark instead of asking
  // the alphabet for a name outside its range. The negative indexes belong to features every model
  // has.
  if (featureIndex < -2 || featureIndex > kMaxFeatures) {
    Put("?", cell);
    return;
  }
  PutGlyphs(world_.alphabet.FeatureName(featureIndex).view(), cell);
}

void LineBodyWriter::PutNumber(int n, int cell) {
  Put(std::to_string(n), cell);
}

void LineBodyWriter::NewRow() {
  Console& con = world_.console;
  // Moves by position, so the window does not scroll. The cursor stops at kTrailerRow, which keeps
  // the Put methods silent from there on.
  if (con.WhereY() < kTrailerRow) con.GotoXY(1, con.WhereY() + 1);
}

void LineBodyWriter::Diagnostic(std::string_view text, uint8_t found, bool waits) {
  Put(text);
  PutNumber(found);
  NewRow();
  if (waits) WaitForAnyKey(world_);
}

void LineBodyWriter::InternalValues(int typeCell) {
  for (const LineTable* table : {&state_.tables.IfTable, &state_.tables.ThenTable}) {
    for (int c = 1; c <= 10; ++c) {
      if (c > 1) Put(" ");
      PutNumber((*table)[3][c]);
    }
    if (table == &state_.tables.ThenTable) {
      Put(" WRILAT=");
      PutNumber(line_.row);
      Put(" WRILONG=");
      PutNumber(typeCell);
    }
    NewRow();
  }
}

void LineBodyWriter::Label() {
  const uint8_t label = Cell(cells::kLabel);
  std::string text;
  if (line_.ifPart) {
    // Label 1 gives 64 + 1, the letter A; a THEN label becomes a number once its base is taken
    // off.
    text += static_cast<char>(64 + label);
  } else {
    text = std::to_string(static_cast<int>(label) - code::kThenLabelBase);
  }
  text += ':';
  PutGlyphs(text, cells::kLabel);
  Put("  ");
}

void LineBodyWriter::Body() {
  const uint8_t kind = Cell(cells::kGlosstype);
  // These two kinds are drawn alike in both parts. The others belong to one part, so a Count-type
  // line in the THEN part ends in the diagnostic below.
  switch (kind) {
    case code::kConstant:
      return SHOCONST();
    case code::kAlpha:
      return SHOALPHA();
    default:
      break;
  }
  if (line_.ifPart) {
    if (kind == code::kCount) return SHOCOUNT();
    if (kind == code::kBranching) return SHOBRANCH();
    return Diagnostic("TYPE 111-114 EXPECTED,GOT ", kind, true);
  }
  if (kind == code::kInsert) return SHOINSERT();
  if (kind == code::kDelete) return SHODELETE();
  if (kind == code::kSwap) return SHOSWAP();
  Diagnostic("TYPE 111-117 EXPECTED,GOT ", kind, true);
}

void LineBodyWriter::SHOCONST() {
  for (int n = 0; n < cells::kMaxGroups; ++n) {
    const cells::Group g = cells::GroupAt(n);
    // A zero sign ends the groups, the same rule GroupCount follows. Any other unknown sign is
    // reported, and its feature and location are still drawn on the next row.
    if (Cell(g.sign) == 0) return;
    const uint8_t sign = Cell(g.sign);
    if (sign == code::kPlus || sign == code::kMinus) {
      Put(sign == code::kPlus ? "+" : "-", g.sign);
    } else {
      Diagnostic(line_.ifPart ? " F9,SHOCONST,PHASE 1,EXPECTED 121/122, GOT "
                              : " F9,SHOCONST,PHASE 2,EXPECTED 121/122, GOT ",
                 sign, true);
    }
    PutFeature(code::FeatureIndex(Cell(g.feature)), g.feature);
    SHOLOC(g.location);
  }
}

void LineBodyWriter::SHOALPHA() {
  const cells::AlphaCells& c = cells::kAlpha;
  PutFeature(code::FeatureIndex(Cell(c.featureA)), c.featureA);
  SHOLOC(c.locationA);
  const uint8_t relation = Cell(c.relation);
  if (relation == code::kEqual) {
    Put(" = ", c.relation);
  } else if (relation == code::kNotEqual) {
    Put(" \\= ", c.relation);
  } else {
    Diagnostic("SHOALPHA SEEKS 71,72,GETS ", relation, false);
  }
  Put(" ");
  PutFeature(code::FeatureIndex(Cell(c.featureB)), c.featureB);
  SHOLOC(c.locationB);
}

void LineBodyWriter::SHOCOUNT() {
  const cells::CountCells& c = cells::kCount;
  // The kind word stands for cell 2. Constant-type and Alpha-type lines write no text for that
  // cell, so a highlight there would not show.
  Put("COUNT", cells::kGlosstype);
  Put(" ");
  Put(Cell(c.sign) == code::kMinus ? "-" : "+", c.sign);
  PutFeature(code::FeatureIndex(Cell(c.feature)), c.feature);
  Put(" ");
  SHOLOC(c.from);
  SHOLOC(c.to);
  switch (Cell(c.comparison)) {
    case code::kLess:
      Put("<", c.comparison);
      break;
    case code::kEqualTo:
      Put("=", c.comparison);
      break;
    case code::kGreater:
      Put(">", c.comparison);
      break;
    default:
      Diagnostic(" SEEKING 91..93 (<=>), GOT ", Cell(c.comparison), false);
  }
  Put(" ");
  PutNumber(static_cast<int>(Cell(c.count)) - code::kCountBase, c.count);
}

void LineBodyWriter::SHOBRANCH() {
  const auto letter = [](uint8_t ref) {
    // Uses the same numbering as Label: a reference of kLabelRefBase + 2 gives B, the letter in
    // front of IF row label 2.
    return std::string(1, static_cast<char>(ref - code::kLabelRefBase + 64));
  };
  const cells::BranchingCells& c = cells::kBranching;
  PutGlyphs(letter(Cell(c.refA)), c.refA);
  Put(" ");
  const uint8_t conjunction = Cell(c.conjunction);
  if (conjunction == code::kAnd || conjunction == code::kOr) {
    Put(conjunction == code::kAnd ? "and" : "or", c.conjunction);
  } else {
    Diagnostic("F10:SHOBRANCH:EXPECTED 81(AND)/82(OR),GOT ", conjunction, false);
  }
  Put(" ");
  PutGlyphs(letter(Cell(c.refB)), c.refB);
}

void LineBodyWriter::SHOINSERT() {
  Put("INSERT", cells::kGlosstype);
  Put(" ");
  PutLetter(Cell(cells::kInsert.letter), cells::kInsert.letter);
  Put(" ");
  SHOLOC(cells::kInsert.location);
}

void LineBodyWriter::SHODELETE() {
  Put("DELETE", cells::kGlosstype);
  Put(" ");
  SHOLOC(cells::kDelete.location);
}

void LineBodyWriter::SHOSWAP() {
  Put("SWAP", cells::kGlosstype);
  Put(" ");
  SHOLOC(cells::kSwap.a);
  SHOLOC(cells::kSwap.b);
}

void LineBodyWriter::SHOLOC(cells::Location at) {
  const int typeCell = at.type;
  const int valueCell = at.Value();
  const uint8_t value = Cell(valueCell);
  switch (Cell(typeCell)) {
    case code::kWordPosition:
      Put("(" + std::to_string(code::LocationOffset(value)) + ")", valueCell);
      break;
    case code::kRelative: {
      const int offset = code::LocationOffset(value);
      // Offset 2 reads (*+2), 0 reads (*) and -1 reads (*-1); only the plus is added by hand, as
      // to_string supplies the minus.
      std::string text = "(*";
      if (offset > 0) text += '+';
      if (offset != 0) text += std::to_string(offset);
      Put(text + ")", valueCell);
      break;
    }
    case code::kSearch: {
      const bool minus = value >= kMinusSearchFeatures;
      Put("(");
      // Only a search draws its type cell, as the sign; in the other two types the whole bracket
      // belongs to the value cell.
      Put(minus ? "-" : "+", typeCell);
      PutFeature(code::FeatureIndex(value) - (minus ? kMinusFeatureCell : 0), valueCell);
      Put(")");
      break;
    }
    default:
      if (line_.ifPart) {
        Diagnostic("SHOLOC SEEKS ARRAYED LOCTYPE 73,etc.,GETS ", Cell(typeCell), true);
      } else {
        InternalValues(typeCell);
        Diagnostic(" SHOLOC SEEKS ARRAYED LOCTYPE 73,etc.,GETS ", Cell(typeCell), true);
      }
  }
  // The closing blank separates this location from whatever the calling method writes next, such
  // as the second location of a SWAP.
  Put(" ");
}

}  // namespace kirvo
