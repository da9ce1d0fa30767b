/*
 * Paints the fixed frames of the order editor onto the screen and asks its deletion question. The
 * frames are laid by PlaceLines, which takes whole-screen coordinates and leaves the full window
 * set; functions that narrow the window to clear an area have it back at full size when they
 * return. Nothing here remembers what it covered, so the order of calls counts: DrawBufferBox
 * blanks the rows where the middle panel stands, and the arrow panels overlap the list frames.
 */
#include "editors/order/OrderScreenParts.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kPanelTop = 7;
constexpr int kPanelBottom = 15;
constexpr int kMiddleLeft = 27;
constexpr int kMiddleRight = 55;
// With the separator on row 3, the blanks take rows 4 to 24 and the bottom border row 25; another
// value here moves that border.
constexpr int kBlankInnerLines = 21;

// Each line placed at its own row, never with a line end: the frames reach the bottom row,
// where a line end would scroll the screen.
void PlaceLines(World& world, int column, int row, std::initializer_list<std::string_view> lines) {
  Console& con = world.console;
  // GotoXY counts from the corner of the current window, so a window left narrowed would shift the
  // lines. DrawBufferBox relies on this reset after its clearing.
  con.FullWindow();
  for (std::string_view line : lines) {
    con.GotoXY(column, row++);
    con.WriteGlyphs(line);
  }
}

// A tall double frame: top, title, separator, blank inside, bottom.
void DrawListFrame(World& world, int column, std::string_view top, std::string_view title,
                   std::string_view separator, std::string_view blank, std::string_view bottom) {
  NormalColours(world);
  PlaceLines(world, column, 1, {top, title, separator});
  for (int i = 0; i < kBlankInnerLines; ++i) PlaceLines(world, column, 4 + i, {blank});
  PlaceLines(world, column, 4 + kBlankInnerLines, {bottom});
}

// Blanks columns 27 to 55 on rows 7 to 15. Column 27 also holds the right border of the ORDER
// frame, and the arrows reach past this area: the rule panel starts at column 15, the location
// panel runs to column 69. What they cover there is not restored here.
void ClearMiddlePanel(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.SetWindow(kMiddleLeft, kPanelTop, kMiddleRight, kPanelBottom);
  con.ClearWindow();
  con.FullWindow();
}

}  // namespace

void DrawOrderBox(World& world) {
  DrawListFrame(world, 2, "╔════════════════════════╗"_cp, "║         ORDER          ║"_cp,
                "╟────────────────────────╢"_cp, "║                        ║"_cp,
                "╚════════════════════════╝"_cp);
}

void DrawSupplyBox(World& world) {
  DrawListFrame(world, 56, "╔══════════════════════╗"_cp, "║       SUPPLY *       ║"_cp,
                "╟──────────────────────╢"_cp, "║                      ║"_cp,
                "╚══════════════════════╝"_cp);
}

void DrawBufferBox(World& world) {
  Console& con = world.console;
  NormalColours(world);
  // Column 28 spares the ORDER frame's border in column 27, and column 55 stops just short of the
  // SUPPLY frame. Row 16 lies below the middle panel, so that panel is wiped as well and has to be
  // drawn after this.
  con.SetWindow(28, 1, kMiddleRight, 16);
  con.ClearWindow();
  PlaceLines(world, 28, 1,
             {
                 "        ╔══════════╗"_cp,
                 "        ║  BUFFER  ║"_cp,
                 "  ╔═════╩══════════╩══════╗"_cp,
                 "  ║                       ║"_cp,
                 "  ╚═══════════════════════╝"_cp,
             });
}

void ShowBufferRule(World& world, const RuleRecord* rule) {
  Console& con = world.console;
  // The line inside the BUFFER frame only, so that the frame stays.
  NormalColours(world);
  // The frame's borders stand in columns 30 and 54, which leaves 31 to 53, 23 cells on row 4.
  con.SetWindow(31, 4, 53, 4);
  con.ClearWindow();
  // A null rule leaves the line blank. The lower case is applied to a copy, so the rule keeps its
  // own spelling; after the leading blank, 22 characters of the name fit.
  if (rule != nullptr) {
    std::string name = " " + rule->name.str();
    LowerCaseString(name);
    WriteHighlighted(world, name.substr(0, 23));
  }
  con.FullWindow();
}

void DrawOrderKeyBox(World& world) {
  NormalColours(world);
  PlaceLines(world, 30, 21,
             {
                 " ┌──────────────────┐"_cp,
                 " │  <Enter> = Accept│"_cp,
                 " │ <Alt><S> = Save  │"_cp,
                 " │     <F1> = Help  │"_cp,
                 " └──────────────────┘"_cp,
             });
}

// The nine lines match rows 7 to 15, the height ClearMiddlePanel blanks. A tenth line would stay
// behind when the other panel is drawn.
void DrawChooseRulePanel(World& world) {
  ClearMiddlePanel(world);
  PlaceLines(world, 15, kPanelTop,
             {
                 "                              │\\"_cp,
                 "┌─────────────────────────────┘  \\"_cp,
                 "│  CHOOSE RULE:                    \\"_cp,
                 "│  ► Move highlight to name          \\"_cp,
                 "│      by pressing <↑> or <↓>.        >"_cp,
                 "│  ► Copy name into Buffer           /"_cp,
                 "│      by pressing <Enter>.        /"_cp,
                 "└─────────────────────────────┐  /"_cp,
                 "                              │/"_cp,
             });
}

void DrawLocationPanel(World& world) {
  ClearMiddlePanel(world);
  PlaceLines(world, 30, kPanelTop,
             {
                 "    /│"_cp,
                 "   / └─────────────────────────────────┐"_cp,
                 "  /  ► Move highlight to location.     │"_cp,
                 " /   ► Press <Delete> to delete        │"_cp,
                 "<        highlighted name.             │"_cp,
                 " \\   ► Press <Insert> to insert name   │"_cp,
                 "  \\      from Buffer, below highlight. │"_cp,
                 "   \\ ┌─────────────────────────────────┘"_cp,
                 "    \\│"_cp,
             });
}

void ShowMakeupMissing(World& world) {
  NormalColours(world);
  ShowDoubleBox(world, 5, 7, 32,
                {"", "   Makeup file must exist", "   before you can edit Order.", ""});
}

// Covers only columns 30 to 47, so the rest of the panel stays visible around the box until the
// caller draws it again. Y counts in either case of the letter, and any other key means No.
bool ConfirmOrderDeletion(World& world) {
  Console& con = world.console;
  NormalColours(world);
  PlaceLines(world, 30, kPanelTop,
             {
                 "┌────────────────┐"_cp,
                 "│ Do you really  │"_cp,
                 "│ want to delete │"_cp,
             });
  // Row 10 is written in pieces because only the question mark blinks: 11, 1 and 6 characters make
  // up the 18 of the other lines. PlaceLines has left the full window set, so this is a screen
  // position.
  con.GotoXY(30, kPanelTop + 3);
  con.WriteGlyphs("│ this name"_cp);
  WriteBlinking(world, "?");
  con.WriteGlyphs("     │"_cp);
  PlaceLines(world, 30, kPanelTop + 4,
             {
                 "│ Press <Y>      │"_cp,
                 "│ for Yes,       │"_cp,
                 "│ any other key  │"_cp,
                 "│ for No.        │"_cp,
                 "└────────────────┘"_cp,
             });
  return UpperCaseChar(static_cast<char>(WaitForAnyKey(world).ch)) == 'Y';
}

}  // namespace kirvo
