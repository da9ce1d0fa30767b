#include "editors/makeup/RuleNaming.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "platform/Cp437.h"
#include "ui/AnyKey.h"
#include "ui/Box.h"
#include "ui/Cursor.h"
#include "ui/NameField.h"

namespace kirvo {

using namespace kirvo::literals;

namespace {

constexpr int kBoxLeft = 14, kBoxTop = 11, kBoxRight = 43, kBoxBottom = 16;

// The order file opens its sections with these words, so a rule may not begin with them.
bool BeginsLikeKeyword(std::string_view name) {
  // The test is case-sensitive and relies on the field giving capitals. PHONE is refused for its
  // first three letters, whereas PERFECT passes because the last keyword needs all four.
  return name.starts_with("ORT") || name.starts_with("PHO") || name.starts_with("PERS");
}

// The refusals are wider than the dialog: they are written below it in a window of their own,
// inside the area the dialog's box gives back when it closes.
void ShowRefusal(World& world, std::initializer_list<std::string_view> lines) {
  Console& con = world.console;
  con.SetWindow(kBoxLeft, kBoxBottom + 1, Screen::kColumns, Screen::kRows);
  WriteLines(world, lines);
  WaitForAnyKey(world);
}

void RefuseKeywordBeginning(World& world) {
  ShowRefusal(world, {
                         "╔═════════════════════════════════════════╗"_cp,
                         "║  Rule names are forbidden to begin with ║"_cp,
                         "║  \"ort...\", \"pho...\", or \"pers...\"       ║"_cp,
                         "║   (to avoid confusion with keywords).   ║"_cp,
                         "║  Now press any key to continue.         ║"_cp,
                         "╚═════════════════════════════════════════╝"_cp,
                     });
}

void RefuseNameInUse(World& world) {
  ShowRefusal(world, {
                         "╔════════════════════════════════════╗"_cp,
                         "║  This name is already in use.      ║"_cp,
                         "║  Choose a different name.          ║"_cp,
                         "║  (Now press any key to continue.)  ║"_cp,
                         "╚════════════════════════════════════╝"_cp,
                     });
}

}  // namespace

std::string NameRule(World& world) {
  SetCursor(world, true);
  OpenBox(world, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  WriteLines(world, {
                        "╔═══════════════════════════╗"_cp,
                        "║  Type the NEW rule name,  ║"_cp,
                        "║  then press <Enter>.      ║"_cp,
                        "║                           ║"_cp,
                        "║                           ║"_cp,
                    });
  world.console.Write("╚═══════════════════════════╝"_cp);
  world.console.GotoXY(4, 5);
  std::string name = ReadNameField(world, NameFieldVariant::kRuleName);
  if (!name.empty()) {
    if (BeginsLikeKeyword(name)) {
      RefuseKeywordBeginning(world);
      // Clearing the name gives a refusal the same answer as a cancel.
      name.clear();
    } else if (world.model.FindRule(name) != nullptr) {
      RefuseNameInUse(world);
      name.clear();
    } else if (name.size() == 1) {
      // A single character is dropped without a box, unless it is already a rule's name, which the
      // branch before this one reports.
      name.clear();
    }
  }
  CloseBox(world);
  SetCursor(world, false);
  return name;
}

bool RenameRule(World& world, const RuleRecord* rule, RuleListState& list) {
  const std::string before = rule->name.str();
  const std::string name = NameRule(world);
  if (name.empty()) return false;
  world.model.RenameRule(rule, name);
  // The place found for the new name is reached by walking from the first rule, and the walk
  // stops on the rule the renamed one is linked after: that is where the highlight stays.
  SelectRuleAt(list, world.model, std::max<std::size_t>(rule->number, 2) - 1);
  return rule->name.view() != before;
}

}  // namespace kirvo
