#pragma once
// The fixed parts of the order editor's screen: the ORDER and SUPPLY frames, the BUFFER with
// its rule, the key box, and the middle panel that points at the list taking the keys; and
// its two small boxes (no makeup yet, the deletion question).
#include "model/World.h"

namespace kirvo {

// Columns 2 to 27: the frame under the ORDER rows, its inside blank.
void DrawOrderBox(World& world);
// Columns 56 to 79: the frame under the SUPPLY names, its inside blank.
void DrawSupplyBox(World& world);
void DrawBufferBox(World& world);
// The BUFFER's rule in lower case on its line inside the BUFFER box.
void ShowBufferRule(World& world, const RuleRecord* rule);
void DrawOrderKeyBox(World& world);
// The arrow at the SUPPLY list, while it takes the keys.
void DrawChooseRulePanel(World& world);
// The arrow at the ORDER list, while it takes the keys.
void DrawLocationPanel(World& world);

// The notice that the order cannot be edited before there is a makeup; waits for a key.
void ShowMakeupMissing(World& world);
// The question over the middle panel; true for Y. The caller draws the panel again.
bool ConfirmOrderDeletion(World& world);

}  // namespace kirvo
