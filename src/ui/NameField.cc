/*
 * Reads a name into a row of placeholder cells, key by key. KindOf turns the variant into a set of
 * rules, and a single loop then serves all the fields. The typed string and the cells change
 * together, so the cursor's column always follows from the field's start and the string's length.
 * Only Enter returns what was typed.
 */
#include "ui/NameField.h"

#include <string_view>

#include "platform/LetterCase.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/Cursor.h"
#include "ui/HelpViewer.h"

namespace kirvo {

namespace {

constexpr int kNoHelp = 0;
constexpr uint8_t kPlaceholder = 177;       // ▒
constexpr uint8_t kLightPlaceholder = 176;  // ░

// What sets the variants apart.
struct FieldKind {
  int length;
  char (*caseOf)(char);
  bool (*accepts)(uint8_t);
  int helpTopic;  // kNoHelp: F1 is ignored
  bool upGivesUp = true;
  bool shadedCells = false;  // every second placeholder light
};

FieldKind KindOf(NameFieldVariant variant) {
  switch (variant) {
    case NameFieldVariant::kModelName:
      return {kNameFieldLength, UpperCaseChar, IsNameCharacter, 24};
    case NameFieldVariant::kFeatureName:
      return {kNameFieldLength, LowerCaseChar, IsNameCharacter, kNoHelp};
    case NameFieldVariant::kSaveAsName:
      return {kNameFieldLength, UpperCaseChar, IsNameCharacter, kNoHelp, false, true};
    case NameFieldVariant::kRuleName:
      break;
  }
  // The rule name leaves the switch to end here, so the function returns a kind on every path.
  return {kRuleNameFieldLength, UpperCaseChar, IsRuleNameCharacter, kNoHelp};
}

void DrawModelNamePrompt(World& world) {
  Console& con = world.console;
  NormalColours(world);
  con.FullWindow();
  con.ClearWindow();
  con.SetWindow(10, 8, Screen::kColumns, Screen::kRows);
  con.GotoXY(1, 3);
  con.Write("(or press <Esc> to return to Choose Model menu)");
  // Written last, although it stands above the hint, because the field begins where the cursor is
  // left.
  con.GotoXY(1, 1);
  con.Write("Name your new model:  ");
}

}  // namespace

std::string ReadNameField(World& world, NameFieldVariant variant) {
  Console& con = world.console;
  const FieldKind kind = KindOf(variant);
  if (variant == NameFieldVariant::kModelName) {
    DrawModelNamePrompt(world);
  } else if (variant == NameFieldVariant::kFeatureName) {
    con.WriteLine();
  }
  SetCursor(world, true);
  const int startX = con.WhereX();
  const int startY = con.WhereY();
  for (int i = 0; i < kind.length; ++i)
    con.WriteChar(kind.shadedCells && i % 2 == 1 ? kLightPlaceholder : kPlaceholder);
  con.GotoXY(startX, startY);

  std::string name;
  bool given = false;
  for (bool done = false; !done;) {
    const PcKey key = WaitForAnyKey(world);
    const uint8_t ch = key.ch;
    // A zero character marks an extended key, told apart by its scan code. Those not handled here
    // are ignored and never reach the character test.
    if (ch == 0) {
      if (key.scan == scan::kLeft || (key.scan == scan::kUp && kind.upGivesUp)) {
        done = true;
      } else if (key.scan == scan::kF1 && kind.helpTopic != kNoHelp) {
        // ShowHelp takes its topic from the session, so this has to be set first.
        world.session.HelpPage = kind.helpTopic;
        ShowHelp(world);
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
        con.WriteChar(kPlaceholder);
        // Writing the placeholder moved the cursor on; it goes back to the emptied cell.
        con.GotoXY(startX + static_cast<int>(name.size()), startY);
      }
    } else {
      // The case is changed before the test, so a typed "a" is judged as "A" in a rule name. Once
      // the field is full, further characters are dropped.
      const char c = kind.caseOf(static_cast<char>(ch));
      if (kind.accepts(static_cast<uint8_t>(c)) && name.size() < static_cast<size_t>(kind.length)) {
        name += c;
        con.WriteChar(static_cast<uint8_t>(c));
      }
    }
  }
  // Every way out of the loop passes here, so the cursor is hidden again even when the user gives
  // up.
  SetCursor(world, false);
  // Enter on an empty field passes this test but also returns an empty name, which the caller
  // cannot tell from giving up.
  if (!given) return {};
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace kirvo
