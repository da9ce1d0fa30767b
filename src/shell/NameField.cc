/*
 * Reads a short name key by key into a field of shaded cells, either on a screen of its own or
 * inside the caller's window. The name string is the only record of what was typed; the cursor
 * position is worked out from its length and the field's start. Enter returns the name, and the
 * ways of giving up return an empty string, so Enter on an empty field looks the same to the
 * caller as giving up.
 */
#include "shell/NameField.h"

#include <string_view>

#include "shell/Colours.h"
#include "shell/Cursor.h"
#include "shell/HelpViewer.h"
#include "shell/LetterCase.h"

namespace kirvo {

namespace {

constexpr int kNewModelHelpTopic = 24;
constexpr uint8_t kPlaceholder = 177;  // ▒

void DrawModelNamePrompt(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.FullWindow();
  con.ClearWindow();
  con.SetWindow(10, 8, Screen::kColumns, Screen::kRows);
  con.GotoXY(1, 3);
  con.Write("(or press <Esc> to return to Choose Model menu)");
  // The question is written last so that the cursor stays behind it, where the field begins. Its
  // 22 characters put the first cell at column 23 of the window.
  con.GotoXY(1, 1);
  con.Write("Name your new model:  ");
}

}  // namespace

// Blanks, dots, slashes and bytes above 127 are refused, which matters for model names because
// they become the stem of file names.
bool IsNameCharacter(uint8_t ch) {
  if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
  return ch != 0 &&
         std::string_view("!#$%-@_{}~").find(static_cast<char>(ch)) != std::string_view::npos;
}

std::string ReadNameField(World& world, NameFieldVariant variant) {
  Console& con = world.console;
  const bool modelName = variant == NameFieldVariant::kModelName;
  if (modelName) {
    DrawModelNamePrompt(world);
  } else {
    con.WriteLine();
  }
  SetCursor(world, true);
  // Both are relative to the current window, as GotoXY expects, and are taken only after the
  // prompt or line end has placed the cursor.
  const int startX = con.WhereX();
  const int startY = con.WhereY();
  for (int i = 0; i < kNameFieldLength; ++i) con.WriteChar(kPlaceholder);
  con.GotoXY(startX, startY);

  std::string name;
  bool given = false;
  for (bool done = false; !done;) {
    uint8_t ch = con.ReadKey();
    world.session.LastKey = ch;
    if (ch == 0) {
      // An extended key arrives as 0 followed by its scan code. The second read must happen for
      // every such key, or the code would be taken for a typed character on the next pass, as 72
      // for Up would be for H.
      uint8_t sc = con.ReadKey();
      if (sc == scan::kUp || sc == scan::kLeft) {
        done = true;
      } else if (sc == scan::kF1 && modelName) {
        world.session.HelpPage = kNewModelHelpTopic;
        ShowHelp(world);
        // The help viewer uses the cursor too, so it is put back behind the last character typed.
        con.GotoXY(startX + static_cast<int>(name.size()), startY);
      }
      continue;
    }
    if (ch == key::kEnter) {
      given = true;
      done = true;
    } else if (ch == key::kEsc) {
      done = true;
    } else if (ch == key::kBackspace) {
      if (name.empty()) {
        done = true;
      } else {
        name.pop_back();
        con.GotoXY(startX + static_cast<int>(name.size()), startY);
        // Writing the shaded cell moves the cursor on by one, hence the second GotoXY back to the
        // freed cell.
        con.WriteChar(kPlaceholder);
        con.GotoXY(startX + static_cast<int>(name.size()), startY);
      }
    } else {
      char c = static_cast<char>(ch);
      c = modelName ? UpperCaseChar(c) : LowerCaseChar(c);
      // The case is changed before this test, so what is stored is what was checked. A refused
      // character, or a ninth one, is neither stored nor echoed.
      if (IsNameCharacter(static_cast<uint8_t>(c)) && name.size() < kNameFieldLength) {
        name += c;
        con.WriteChar(static_cast<uint8_t>(c));
      }
    }
  }
  SetCursor(world, false);
  if (!given) return {};
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace kirvo
