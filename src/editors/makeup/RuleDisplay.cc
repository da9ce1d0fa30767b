#include "editors/makeup/RuleDisplay.h"

#include "editors/makeup/RuleLineBodies.h"
#include "ui/Colours.h"

namespace kirvo {

namespace {

// The window of the rule rows; rows are placed by position rather than by line ends, so that
// the last one never scrolls the window.
constexpr int kLeft = 3, kTop = 2;
constexpr int kHintColumn = 5;

class RuleDrawing {
 public:
  RuleDrawing(World& world, const RuleLineState& state, std::string_view name)
      : world_(world), con_(world.console), state_(state), name_(name) {}

  void Draw() {
    NormalColours(world_);
    con_.FullWindow();
    con_.ClearWindow();
    con_.SetWindow(kLeft, kTop, Screen::kColumns, Screen::kRows);
    if (state_.TopLine == 1) {
      if (state_.CursorLine == 1) HighlightColours(world_);
      con_.WriteGlyphs(name_);
      NormalColours(world_);
      rowsUsed_ = 1;
    }
    const int ifCount = state_.tables.IfCount;
    int row = state_.TopLine == 1 ? 1 : state_.TopLine - 1;
    for (; Fits() && HasLine(state_.tables.IfTable, row); ++row)
      DrawLine(DrawnLine{true, row, state_.tables.IfTable[row]});
    row = state_.TopLine <= ifCount + 1 ? 1 : state_.TopLine - (ifCount + 1);
    for (; Fits() && HasLine(state_.tables.ThenTable, row); ++row)
      DrawLine(DrawnLine{false, row, state_.tables.ThenTable[row]});
    con_.GotoXY(1, rowsUsed_ + 1);
    if (HasLine(state_.tables.ThenTable, row)) {
      con_.Write("...");
    } else {
      con_.Write("END ");
      con_.WriteGlyphs(name_);
    }
    con_.GotoXY(kHintColumn, kTrailerRow);
    con_.Write("<Enter> = Incorporate          <Esc> = Quit          <F1> = Help");
  }

 private:
  static bool HasLine(const LineTable& table, int row) {
    return row >= 1 && row <= kTableRows && table[row][cells::kLabel] != 0;
  }
  bool Fits() const { return rowsUsed_ < kRuleRows; }

  void DrawLine(const DrawnLine& line) {
    con_.GotoXY(1, rowsUsed_ + 1);
    LineBodyWriter writer(world_, state_, line);
    writer.Label();
    writer.Body();
    // A row ends where its text ended; one that filled its last column ends there too.
    rowsUsed_ = con_.WhereX() == 1 ? con_.WhereY() - 1 : con_.WhereY();
    if (rowsUsed_ > kRuleRows) rowsUsed_ = kRuleRows;
  }

  World& world_;
  Console& con_;
  const RuleLineState& state_;
  std::string_view name_;
  int rowsUsed_ = 0;
};

}  // namespace

void ShowRule(World& world, const RuleLineState& state, std::string_view ruleName) {
  RuleDrawing(world, state, ruleName).Draw();
}

}  // namespace kirvo
