#include "engine/TypedWord.h"

#include <algorithm>

#include "engine/InputWords.h"
#include "engine/RunScreen.h"
#include "platform/Cp437.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr std::string_view kPrompt = "Type input word, then press <Enter>:  ";
constexpr int kRoomColumn = static_cast<int>(kPrompt.size()) + 1;
constexpr int kHelpTopic = 16;
constexpr int kRefusalMilliseconds = 500;

void SetPromptWindow(Console& console) {
  console.SetWindow(10, 5, Screen::kColumns, Screen::kRows);
}

// The refusal of a character that is no letter: a box below the prompt for half a second.
void FlashRefusal(World& world, uint8_t ch) {
  Console& console = world.console;
  const int column = console.WhereX(), row = console.WhereY();
  console.SetCursorVisible(false);
  console.SetWindow(22, 22, Screen::kColumns, Screen::kRows);
  console.WriteLine("┌──────────────────────────────────┐"_cp);
  console.Write("│  Alphabet does not contain \""_cp);
  WriteWordChar(console, ch);
  console.WriteLine("\".  │"_cp);
  console.WriteLine("└──────────────────────────────────┘"_cp);
  console.Delay(kRefusalMilliseconds);
  console.ClearWindow();
  SetPromptWindow(console);
  console.GotoXY(column, row);
  console.SetCursorVisible(true);
}

// The box is drawn whole where it fits, from the cursor's column on the line below it, and
// the prompt comes back after the key: typing then goes on in the room of the word.
void ShowHelpMissing(World& world) {
  constexpr std::string_view kLines[] = {
      "┌─────────────────────────────────────────────────────┐"_cp,
      "│  Cannot find file KIRVO.HLP.  Check to be sure it   │"_cp,
      "│  is located in the same directory where you are     │"_cp,
      "│  working.  Now press any key to continue.           │"_cp,
      "└─────────────────────────────────────────────────────┘"_cp,
  };
  Console& console = world.console;
  const Console::Snapshot saved = console.Save();
  const int width = static_cast<int>(kLines[0].size());
  const int rows = static_cast<int>(std::size(kLines));
  const int left = std::min(saved.column, Screen::kColumns - width + 1);
  const int top = std::min(saved.row + 1, Screen::kRows - rows + 1);
  console.FullWindow();
  for (int i = 0; i < rows; ++i) {
    console.GotoXY(left, top + i);
    console.Write(kLines[i]);
  }
  world.session.LastKey = console.ReadFullKey().ch;
  console.Restore(saved);
}

void OfferHelp(World& world) {
  Console& console = world.console;
  if (!world.directory.FileExists(world.session.HelpFileName.view())) {
    ShowHelpMissing(world);
    return;
  }
  if (world.showHelp == nullptr) return;
  const int column = console.WhereX(), row = console.WhereY();
  world.session.HelpPage = kHelpTopic;
  world.showHelp(world);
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
    const uint8_t ch = console.ReadKey();
    world.session.LastKey = ch;
    if (ch == 0) {
      if (console.ReadKey() == scan::kF1) OfferHelp(world);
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
    if (word.size() >= MaxWordLength) {
      console.Bell();
      continue;
    }
    WriteWordChar(console, ch);
    word.push_back(static_cast<char>(ch));
  }
  while (!word.empty() && word.back() == ' ') word.pop_back();
  return word;
}

std::string PromptForWord(World& world) {
  Console& console = world.console;
  RunNormalColours(world);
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
