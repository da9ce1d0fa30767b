// STAND-IN, to be deleted at integration: rule naming is written on another branch. A bare
// field that takes A-Z, 0-9 and "_" until Enter, so that the editor's tests can rename.
#include "editors/makeup/RuleNaming.h"
#include "ui/AnyKey.h"

namespace kirvo {

std::string NameRule(World& world) {
  std::string name;
  for (;;) {
    const PcKey k = WaitForAnyKey(world);
    if (k.ch == 0x0D) break;
    if (k.ch == 0x1B) return {};
    const char c = static_cast<char>(k.ch >= 'a' && k.ch <= 'z' ? k.ch - 32 : k.ch);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') name += c;
  }
  if (name.size() < 2 || world.model.FindRule(name) != nullptr) return {};
  return name;
}

bool RenameRule(World& world, const RuleRecord* rule) {
  const std::string name = NameRule(world);
  return !name.empty() && world.model.RenameRule(rule, name);
}

}  // namespace kirvo
