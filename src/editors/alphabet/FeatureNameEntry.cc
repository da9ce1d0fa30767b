#include "editors/alphabet/FeatureNameEntry.h"

#include "model/AlphabetOperations.h"
#include "ui/AnyKey.h"
#include "ui/Colours.h"
#include "ui/NameField.h"

namespace kirvo {

namespace {

constexpr std::string_view kPressAnyKey = "(Press any key to continue.)";

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The two lines of a refusal, from the cursor; the second without a line end, so that a
// message on the bottom lines never scrolls the grid.
void ShowRefusal(World& world, std::string_view first, std::string_view second) {
  Console& con = world.console;
  con.Write(first);
  con.WriteLine();
  con.Write(second);
  WaitForAnyKey(world);
}

}  // namespace

FeatureNameRefusal CheckFeatureName(const Alphabet& alphabet, std::string_view name) {
  if (name.size() == 1) return FeatureNameRefusal::kTooShort;
  if (name == "count" || name == "delete") return FeatureNameRefusal::kNotPermitted;
  if (name == "all" || name == "segment" || name == "mark") return FeatureNameRefusal::kReserved;
  if (name.starts_with("ins") || name.starts_with("swa")) return FeatureNameRefusal::kBadStart;
  if (FindFeatureName(alphabet, name) != 0) return FeatureNameRefusal::kInUse;
  return FeatureNameRefusal::kNone;
}

std::string ReadNewFeatureName(World& world, int line, const std::function<void()>& drawGrid) {
  Console& con = world.console;
  for (;;) {
    NormalColours(world);
    con.FullWindow();
    // The field goes on the line after the cursor's.
    con.GotoXY(1, line - 1);
    std::string name = ReadNameField(world, NameFieldVariant::kFeatureName);
    con.FullWindow();
    NormalColours(world);
    const FeatureNameRefusal refusal = CheckFeatureName(world.alphabet, name);
    if (name.empty() || refusal == FeatureNameRefusal::kNone) {
      con.GotoXY(1, line);
      con.Write(std::string(kNameFieldLength, ' '));
      return name;
    }
    con.GotoXY(static_cast<int>(name.size()) + 1, line);
    switch (refusal) {
      case FeatureNameRefusal::kTooShort:
        ShowRefusal(world, "WARNING:  FEATURE NAMES MUST BE LONGER THAN ONE CHARACTER.",
                    kPressAnyKey);
        break;
      case FeatureNameRefusal::kNotPermitted:
        ShowRefusal(world, "WARNING:  " + Quoted(name) + " NOT PERMITTED AS FEATURE NAME.",
                    kPressAnyKey);
        break;
      case FeatureNameRefusal::kReserved:
        ShowRefusal(world, "FEATURES \"ALL\", \"SEGMENT\", AND \"MARK\" ALREADY IN USE;",
                    "SEE \"HELP\" ON HOW TO USE THEM.");
        break;
      case FeatureNameRefusal::kBadStart:
        ShowRefusal(
            world,
            "WARNING:  FEATURE NAME NOT ALLOWED TO BEGIN WITH " + Quoted(name.substr(0, 3) + "..."),
            kPressAnyKey);
        break;
      case FeatureNameRefusal::kInUse:
        // Nothing waits here: the fresh field for the next name is drawn over the start of
        // the notice at once, so after a short name only its end goes on blinking.
        WriteBlinking(world, " ALREADY IN USE!");
        continue;
      case FeatureNameRefusal::kNone:
        break;
    }
    drawGrid();
  }
}

}  // namespace kirvo
