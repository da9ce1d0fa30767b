#pragma once
// The bodies of the rule display's rows: one routine per line kind, each writing the cells
// from the glosstype on as words and symbols, and SHOLOC for a location. The item that stands
// for the cell under the highlight is written in the highlight colours.
#include "editors/makeup/RuleLineState.h"
#include "model/World.h"

namespace kirvo {

// The rows of the display window (columns 3 to 80, rows 2 to 25) that hold rule lines; the
// row after them holds the "..." or END line and the hint.
inline constexpr int kRuleRows = 23;
inline constexpr int kTrailerRow = kRuleRows + 1;

struct DrawnLine {
  bool ifPart;
  int row;  // of IfTable or ThenTable
  const LineCells& cells;
};

class LineBodyWriter {
 public:
  LineBodyWriter(World& world, const RuleLineState& state, const DrawnLine& line);

  // The label and ":", then two blanks.
  void Label();
  // The body by glosstype, or the diagnostic of a kind the part cannot hold.
  void Body();

 private:
  void SHOCONST();
  void SHOALPHA();
  void SHOCOUNT();
  void SHOBRANCH();
  void SHOINSERT();
  void SHODELETE();
  void SHOSWAP();
  // The location in these cells, and a blank.
  void SHOLOC(cells::Location at);

  bool Highlighted(int cell) const;
  // Text of the program, or glyphs of the model (names, letters), at the cursor; nothing
  // reaches the trailer row, so a long line never scrolls the rule away.
  void Put(std::string_view text, int cell = 0);
  void PutGlyphs(std::string_view text, int cell);
  // An alphabet letter of the rule (INSERT's), drawn as the model's map shows letters.
  void PutLetter(uint8_t letter, int cell);
  void PutFeature(int featureIndex, int cell);
  void PutNumber(int n, int cell = 0);
  // A diagnostic line; some wait for a key.
  void Diagnostic(std::string_view text, uint8_t found, bool waits);
  // Rows 3 of both tables and where the drawing stands, before a THEN-line location fault.
  void InternalValues(int typeCell);
  void NewRow();
  uint8_t Cell(int n) const { return n >= 1 && n <= kLineCells ? line_.cells[n] : 0; }

  World& world_;
  const RuleLineState& state_;
  const DrawnLine& line_;
  int cursorRow_ = 0;  // the row of the highlight in this line's part, 0 when elsewhere
};

}  // namespace kirvo
