/*
 * Replaces the alphabet's character map with the one in the current model's map file and hands its
 * glyphs to the console. LetterString must be filled first, because the file is read against it.
 */
#include "model/ModelMap.h"

#include "platform/Cp437.h"
#include "platform/LetterCase.h"

namespace kirvo {

namespace {

constexpr std::size_t kMostMapBytes = 1 << 20;

}  // namespace

std::string MapFileName(std::string_view model) {
  std::string name(model);
  name += ".MAP";
  UpperCaseString(name);
  return name;
}

void LoadCharacterMap(World& world, ModelNotices& notices) {
  Alphabet& alphabet = world.alphabet;
  // Cleared before any return, so a missing or unreadable file leaves no earlier model's
  // characters in use.
  alphabet.map = CharacterMap{};
  world.console.SetLetterGlyphs(nullptr);
  const std::string name = MapFileName(world.catalogue.Current().name.view());
  if (!world.directory.FileExists(name)) return;
  FileResult<std::string> text = world.directory.ReadAll(name, kMostMapBytes);
  if (!text) {
    notices.FileTrouble(text.Error(), "The letters are shown as they are.");
    return;
  }
  CharacterMapRead read = ReadCharacterMap(*text, alphabet.LetterString.view());
  const std::string shown = Cp437ToUtf8(world.directory.Resolve(name).value_or(name));
  for (const MapProblem& p : read.problems) {
    notices.Utf8Notice({"Character map \"" + shown + "\", line " + std::to_string(p.line) + ",",
                        p.text + ": the line is left out.", "(Press any key to continue.)"});
  }
  alphabet.map = std::move(read.map);
  // Comes after the move, so the address is that of the alphabet's own map and not of the local
  // one.
  if (!alphabet.map.Empty()) world.console.SetLetterGlyphs(&alphabet.map.Glyphs());
}

}  // namespace kirvo
