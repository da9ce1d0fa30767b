/*
 * Draws one rule line at the console's cursor as words and symbols. The caller places the cursor,
 * then calls Label and Body; Body picks the routine for the glosstype in cell 2, and that routine
 * writes its cells from left to right. Each item is passed on with the number of the cell it
 * stands for, which decides whether it is highlighted. The tables are only read, and the caller
 * learns how many rows were used from where the cursor ends up.
 */
#include "editors/makeup/RuleLineBodies.h"

#include <string>

#include "model/TokenCodes.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"

namespace kirvo {

namespace {

// A group is sign, feature, location type and location value. Groups start at cells 3, 7, 11 and
// so on to 39, which makes ten, the last ending in cell 42.
constexpr int kFirstGroupCell = 3;
constexpr int kLastGroupCell = 39;
constexpr int kGroupCells = 4;
// Search values from here on are feature cells with kMinusFeatureCell added; SHOLOC takes it off
// again to find the name.
constexpr uint8_t kMinusSearchFeatures = code::kAll + kMinusFeatureCell;

}  // namespace

// The writer keeps references to the state and the line, so both must outlive it. cursorRow_ turns
// the display line into a table row: with IfCount 3, CursorLine 6 is THEN row 6 - 4 = 2. It stays
// 0 when the highlight is on the name or in the other part, and 0 matches no row, since rows count
// from 1.
LineBodyWriter::LineBodyWriter(World& world, const RuleLineState& state, const DrawnLine& line)
    : world_(world), state_(state), line_(line) {
  if (state.CursorLine > 1 && InIfPart(state) == line.ifPart)
    cursorRow_ = line.ifPart ? state.CursorLine - 1 : state.CursorLine - (state.tables.IfCount + 1);
}

bool LineBodyWriter::Highlighted(int cell) const {
  // Cell 0 marks text that belongs to no cell, such as blanks and brackets.
  return cell != 0 && cursorRow_ == line_.row && state_.CursorCell == cell;
}

void LineBodyWriter::Put(std::string_view text, int cell) {
  // Text is dropped here, but the routines carry on, so they need no checks of their own for a
  // full window.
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
  // An index outside the range is shown as "?" and never reaches FeatureName, so a line with a bad
  // feature cell can still be drawn.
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
  // Moves by position, because a line end could scroll the window. On the trailer row the cursor
  // stays where it is.
  if (con.WhereY() < kTrailerRow) con.GotoXY(1, con.WhereY() + 1);
}

// Returns to the routine that called it, which goes on with the rest of the line on the next row.
void LineBodyWriter::Diagnostic(std::string_view text, uint8_t found, bool waits) {
  Put(text);
  PutNumber(found);
  NewRow();
  if (waits) WaitForAnyKey(world_);
}

// Prints cells 1 to 10 of row 3 whatever row is being drawn; the row and cell at fault follow the
// THEN values as WRILAT and WRILONG.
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
  const uint8_t label = Cell(1);
  std::string text;
  if (line_.ifPart) {
    // Label 1 gives 65, "A"; label 2 gives "B".
    text += static_cast<char>(64 + label);
  } else {
    text = std::to_string(static_cast<int>(label) - code::kThenLabelBase);
  }
  text += ':';
  PutGlyphs(text, 1);
  Put("  ");
}

void LineBodyWriter::Body() {
  const uint8_t kind = Cell(2);
  // Constant-type and Alpha-type are valid in both parts and are settled first. The other kinds
  // belong to one part, so a Count-type cell in a THEN-line ends in the diagnostic.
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
  // A zero sign cell ends the line. A wrong sign does not: it is reported, and the feature and
  // location of its group are still drawn.
  for (int group = kFirstGroupCell; group <= kLastGroupCell && Cell(group) != 0;
       group += kGroupCells) {
    const uint8_t sign = Cell(group);
    if (sign == code::kPlus || sign == code::kMinus) {
      Put(sign == code::kPlus ? "+" : "-", group);
    } else {
      Diagnostic(line_.ifPart ? " F9,SHOCONST,PHASE 1,EXPECTED 121/122, GOT "
                              : " F9,SHOCONST,PHASE 2,EXPECTED 121/122, GOT ",
                 sign, true);
    }
    PutFeature(code::FeatureIndex(Cell(group + 1)), group + 1);
    SHOLOC(group + 2);
  }
}

void LineBodyWriter::SHOALPHA() {
  PutFeature(code::FeatureIndex(Cell(3)), 3);
  SHOLOC(4);
  const uint8_t relation = Cell(6);
  if (relation == code::kEqual) {
    // The blanks belong to the item, so they are highlighted along with the sign.
    Put(" = ", 6);
  } else if (relation == code::kNotEqual) {
    Put(" \\= ", 6);
  } else {
    Diagnostic("SHOALPHA SEEKS 71,72,GETS ", relation, false);
  }
  Put(" ");
  PutFeature(code::FeatureIndex(Cell(7)), 7);
  SHOLOC(8);
}

void LineBodyWriter::SHOCOUNT() {
  Put("COUNT", 2);
  Put(" ");
  // Only kMinus shows as "-"; another value is drawn as "+" without a diagnostic.
  Put(Cell(3) == code::kMinus ? "-" : "+", 3);
  PutFeature(code::FeatureIndex(Cell(4)), 4);
  Put(" ");
  SHOLOC(5);
  SHOLOC(7);
  switch (Cell(9)) {
    case code::kLess:
      Put("<", 9);
      break;
    case code::kEqualTo:
      Put("=", 9);
      break;
    case code::kGreater:
      Put(">", 9);
      break;
    default:
      Diagnostic(" SEEKING 91..93 (<=>), GOT ", Cell(9), false);
  }
  Put(" ");
  PutNumber(static_cast<int>(Cell(10)) - code::kCountBase, 10);
}

// Cells 3 and 5 refer to the two child lines by label. kLabelRefBase + 2 gives 66, "B", the same
// letter Label writes for label 2.
void LineBodyWriter::SHOBRANCH() {
  const auto letter = [](uint8_t ref) {
    return std::string(1, static_cast<char>(ref - code::kLabelRefBase + 64));
  };
  PutGlyphs(letter(Cell(3)), 3);
  Put(" ");
  const uint8_t conjunction = Cell(4);
  if (conjunction == code::kAnd || conjunction == code::kOr) {
    Put(conjunction == code::kAnd ? "and" : "or", 4);
  } else {
    Diagnostic("F10:SHOBRANCH:EXPECTED 81(AND)/82(OR),GOT ", conjunction, false);
  }
  Put(" ");
  PutGlyphs(letter(Cell(5)), 5);
}

void LineBodyWriter::SHOINSERT() {
  Put("INSERT", 2);
  Put(" ");
  PutLetter(Cell(3), 3);
  Put(" ");
  SHOLOC(4);
}

void LineBodyWriter::SHODELETE() {
  Put("DELETE", 2);
  Put(" ");
  SHOLOC(3);
}

void LineBodyWriter::SHOSWAP() {
  Put("SWAP", 2);
  Put(" ");
  SHOLOC(3);
  SHOLOC(5);
}

// Handles the type cell and the value cell after it. For word-position and relative locations the
// whole item answers to the value cell; in a search the sign answers to the type cell and the
// feature to the value cell.
void LineBodyWriter::SHOLOC(int typeCell) {
  const int valueCell = typeCell + 1;
  const uint8_t value = Cell(valueCell);
  switch (Cell(typeCell)) {
    case code::kWordPosition:
      Put("(" + std::to_string(code::LocationOffset(value)) + ")", valueCell);
      break;
    case code::kRelative: {
      const int offset = code::LocationOffset(value);
      std::string text = "(*";
      if (offset > 0) text += '+';
      // to_string brings its own minus, so only "+" is added by hand: offsets 2, 0 and -1 give
      // "(*+2)", "(*)" and "(*-1)".
      if (offset != 0) text += std::to_string(offset);
      Put(text + ")", valueCell);
      break;
    }
    case code::kSearch: {
      const bool minus = value >= kMinusSearchFeatures;
      Put("(");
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
  // Written after a diagnostic too; SHOSWAP and SHOCOUNT rely on this blank to part their two
  // locations.
  Put(" ");
}

}  // namespace kirvo
