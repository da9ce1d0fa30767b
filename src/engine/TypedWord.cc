/*
 * Reads one word from the keyboard on a prompt screen. The prompt routine sets a window and draws
 * the line, the reading loop takes keys until Enter or Esc, and the screen is cleared before the
 * word is returned. Help and the refusal box interrupt the loop and must hand back the prompt
 * window with the cursor where it was, because the loop keeps its place on the screen in the
 * cursor alone.
 */
#include "engine/TypedWord.h"

#include <algorithm>

#include "engine/InputWords.h"
#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/HelpMissing.h"
#include "ui/HelpViewer.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr std::string_view kPrompt = "Type input word, then press <Enter>:  ";
// The prompt is 38 characters long, so the room starts in column 39 and its 30 cells end in column
// 68.
constexpr int kRoomColumn = static_cast<int>(kPrompt.size()) + 1;
constexpr int kHelpTopic = 16;
constexpr int kRefusalMilliseconds = 500;

void SetPromptWindow(Console& console) {
  console.SetWindow(10, 5, Screen::kColumns, Screen::kRows);
}

// The refusal of a character that is no letter: a box below the prompt for half a second.
void FlashRefusal(World& world, uint8_t ch) {
  Console& console = world.console;
  // Read while the prompt window is still set and used again only after SetPromptWindow, since
  // positions count from the window's corner.
  const int column = console.WhereX(), row = console.WhereY();
  console.SetCursorVisible(false);
  console.SetWindow(22, 22, Screen::kColumns, Screen::kRows);
  console.WriteLine("┌──────────────────────────────────┐"_cp);
  console.Write("│  Alphabet does not contain \""_cp);
  console.WriteGlyph(ch);
  console.WriteLine("\".  │"_cp);
  console.WriteLine("└──────────────────────────────────┘"_cp);
  console.Delay(kRefusalMilliseconds);
  console.ClearWindow();
  SetPromptWindow(console);
  console.GotoXY(column, row);
  console.SetCursorVisible(true);
}

void OfferHelp(World& world) {
  Console& console = world.console;
  if (!world.directory.FileExists(world.session.HelpFileName.view())) {
    ShowHelpMissingAtPrompt(world);
    return;
  }
  const int column = console.WhereX(), row = console.WhereY();
  world.session.HelpPage = kHelpTopic;
  ShowHelp(world);
  SetPromptWindow(console);
  console.GotoXY(column, row);
  console.SetCursorVisible(true);
}

}  // namespace

std::string ReadTypedWord(World& world) {
  Console& console = world.console;
  const LetterSet letters(world.alphabet.LetterString.view());
  std::string word;
  console.GotoXY(kRoomColumn, 1);
  for (;;) {
    const PcKey key = WaitForAnyKey(world);
    const uint8_t ch = key.ch;
    if (ch == 0) {
      if (key.scan == scan::kF1) OfferHelp(world);
      continue;
    }
    // The editing keys come first, even in an alphabet that has their bytes as letters:
    // otherwise the input could not be ended.
    if (ch == key::kEnter) break;
    if (ch == key::kEsc) {
      word.clear();
      break;
    }
    if (ch == key::kBackspace) {
      if (word.empty()) continue;
      word.pop_back();
      // Writing the cell sign moves the cursor on, so it is set back a second time to stand where
      // the next letter goes.
      const int column = console.WhereX() - 1;
      console.GotoXY(column, console.WhereY());
      console.Write("▒"_cp);
      console.GotoXY(column, console.WhereY());
      continue;
    }
    if (!letters.Contains(ch)) {
      FlashRefusal(world, ch);
      continue;
    }
    // Tested after the alphabet, so in a full room a foreign character still flashes the box and
    // only a letter rings.
    if (word.size() >= MaxWordLength) {
      console.Bell();
      continue;
    }
    console.WriteLetter(ch);
    word.push_back(static_cast<char>(ch));
  }
  while (!word.empty() && word.back() == ' ') word.pop_back();
  // A word typed as blanks alone is empty by now, which a caller cannot tell from Esc.
  return word;
}

std::string PromptForWord(World& world) {
  Console& console = world.console;
  NormalColours(world);
  console.FullWindow();
  console.ClearWindow();
  SetPromptWindow(console);
  console.GotoXY(1, 3);
  console.Write("(<Esc> to quit.)");
  console.GotoXY(1, 1);
  console.SetCursorVisible(true);
  console.Write(kPrompt);
  for (int i = 0; i < MaxWordLength; ++i) console.Write("▒"_cp);
  std::string word = ReadTypedWord(world);
  console.FullWindow();
  console.ClearWindow();
  console.SetCursorVisible(false);
  return word;
}

}  // namespace kirvo
