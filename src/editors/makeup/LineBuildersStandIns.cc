// STAND-INS, to be deleted when the structural edits and the prose panel are merged: they let
// the line builders link and be tested before the real ShowProse and NextLineKind exist.
#include "editors/makeup/LineStructure.h"
#include "editors/makeup/ProsePanel.h"

namespace kirvo {

void ShowProse(World&, const RuleLineState&) {}
void NextLineKind(World&, RuleLineState&) {}

}  // namespace kirvo
