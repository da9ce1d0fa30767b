/*
 * Runs a modal list: ChooseFeature draws the prompt and the frame once, then for each key scrolls,
 * redraws the visible entries and lets FeatureListStep work out the next highlight. Only Enter
 * writes the caller's index. Entries are feature indices throughout, not positions counted from
 * zero, so the list starts at -2 and its length is featmax + 3. Drawing after DrawListFrame
 * depends on the list's window staying the current one.
 */
#include "editors/makeup/FeatureChooser.h"

#include <algorithm>
#include <string>

#include "editors/makeup/CellSteps.h"
#include "platform/Cp437.h"
#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kFirstEntry = -2;
// The prompt stands at column 20, rows 10 to 13 of the rule display's window, which starts at
// column 3, row 2.
constexpr int kPromptColumn = 22, kPromptRow = 11;
constexpr int kListLeft = 67, kListRight = 79;
constexpr int kNameWidth = 8, kMostPadding = 5;
// The frame takes two rows; an alphabet with more features than the rest of the screen holds
// scrolls its list.
constexpr int kMostShownEntries = Screen::kRows - 2;

struct ListLayout {
  int top;      // screen row of the upper frame
  int shown;    // entries shown at once
  int entries;  // -2 .. featmax
};

// Centred on the screen's rows as nearly as the frame allows; halves go away from zero.
ListLayout LayoutFor(int featmax) {
  // On a screen of 25 rows, featmax 10 gives 13 entries, 12 spare rows, centre 6 and top 5, so the
  // frame takes rows 5 to 19. When the entries outnumber the rows, centre is zero or less and the
  // clamp below puts the frame at row 1.
  const int entries = featmax + 3;
  const int spare = Screen::kRows - entries;
  const int centre = spare >= 0 ? (spare + 1) / 2 : -((1 - spare) / 2);
  const int shown = std::min(entries, kMostShownEntries);
  const int top = std::clamp(centre - 1, 1, Screen::kRows - (shown + 2) + 1);
  return {top, shown, entries};
}

void DrawPrompt(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.FullWindow();
  con.GotoXY(kPromptColumn, kPromptRow);
  con.Write("┌───────────────────────────────────┐"_cp);
  con.GotoXY(kPromptColumn, kPromptRow + 1);
  con.Write("│  "_cp);
  WriteBlinking(world, ">>> ");
  con.Write("Press <↑>, <↓>, and <Enter>  │"_cp);
  con.GotoXY(kPromptColumn, kPromptRow + 2);
  con.Write("│      to choose feature from list. ├──> "_cp);
  con.GotoXY(kPromptColumn, kPromptRow + 3);
  con.Write("└───────────────────────────────────┘"_cp);
}

void DrawListFrame(World& world, const ListLayout& layout) {
  Console& con = world.console;
  con.SetWindow(kListLeft, layout.top, kListRight, Screen::kRows);
  con.GotoXY(1, 1);
  con.Write("╔══════════╗"_cp);
  for (int row = 2; row <= layout.shown + 1; ++row) {
    con.GotoXY(1, row);
    con.Write("║          ║"_cp);
  }
  con.GotoXY(1, layout.shown + 2);
  con.Write("╚══════════╝"_cp);
}

void DrawEntry(World& world, int row, int index, bool current) {
  Console& con = world.console;
  // Names are cut to eight characters: written from column 3 they end at column 10, inside the
  // frame's right side at column 12.
  std::string entry(world.alphabet.FeatureName(index).view().substr(0, kNameWidth));
  const int length = static_cast<int>(entry.size());
  entry.append(static_cast<std::size_t>(std::min(kMostPadding, kNameWidth - length)), ' ');
  con.GotoXY(3, row);
  WriteListEntry(world, entry, current);
}

// The first entry shown, moved only as far as it takes to show the current one.
int Scrolled(int first, int current, const ListLayout& layout) {
  const int last = kFirstEntry + layout.entries - 1;
  // The first clamp brings the current entry into view, the second keeps the view within the list.
  // With 23 entries shown of -2 to 27, going to 25 moves first from -2 to 3, and it can never pass
  // 5.
  first = std::clamp(first, current - layout.shown + 1, current);
  return std::clamp(first, kFirstEntry, last - layout.shown + 1);
}

// The letter must be upper case already, since only the name's first character is converted here.
// An empty name matches no letter.
bool NameBeginsWith(const Alphabet& alphabet, int index, char letter) {
  const std::string_view name = alphabet.FeatureName(index).view();
  return !name.empty() && UpperCaseChar(name.front()) == letter;
}

// The search starts after the current entry and wraps round, so pressing a letter again walks
// through the names that share it. The second loop ends on the current entry itself, which
// therefore stays when it is the only match.
int ByLetter(const Alphabet& alphabet, int current, char letter) {
  const int featmax = FeatureCount(alphabet);
  for (int i = current + 1; i <= featmax; ++i)
    if (NameBeginsWith(alphabet, i, letter)) return i;
  for (int i = kFirstEntry; i <= current; ++i)
    if (NameBeginsWith(alphabet, i, letter)) return i;
  return current;
}

}  // namespace

int FeatureListStep(const Alphabet& alphabet, int current, PcKey key) {
  const int featmax = FeatureCount(alphabet);
  // A zero ch marks an extended key, told by its scan code; other keys count only as letters.
  if (key.ch == 0) {
    switch (key.scan) {
      case scan::kUp:
        return current <= kFirstEntry ? featmax : current - 1;
      case scan::kDown:
        return current >= featmax ? kFirstEntry : current + 1;
      case scan::kPgUp:
      case scan::kHome:
        return kFirstEntry;
      case scan::kPgDn:
      case scan::kEnd:
        return featmax;
      default:
        return current;
    }
  }
  const char letter = UpperCaseChar(static_cast<char>(key.ch));
  return letter >= 'A' && letter <= 'Z' ? ByLetter(alphabet, current, letter) : current;
}

void ChooseFeature(World& world, int& index) {
  Console& con = world.console;
  // Saved before DrawPrompt switches to the full window, so that it can be restored at the end.
  const TextWindow editor = con.Window();
  const ListLayout layout = LayoutFor(FeatureCount(world.alphabet));
  int current = std::clamp(index, kFirstEntry, FeatureCount(world.alphabet));
  DrawPrompt(world);
  DrawListFrame(world, layout);
  // first lives across keys, so the list scrolls only when the highlight would leave the view.
  for (int first = kFirstEntry;;) {
    first = Scrolled(first, current, layout);
    for (int row = 0; row < layout.shown; ++row)
      DrawEntry(world, row + 2, first + row, first + row == current);
    const PcKey key = WaitForAnyKey(world);
    if (key.ch == key::kEnter) {
      index = current;
      break;
    }
    if (key.ch == key::kEsc) break;
    current = FeatureListStep(world.alphabet, current, key);
  }
  NormalColours(world);
  // The window is still the list's, so this clears the list alone; the prompt box lies to its left
  // and stays on the screen at return.
  con.ClearWindow();
  con.SetWindow(editor.left, editor.top, editor.right, editor.bottom);
}

}  // namespace kirvo
