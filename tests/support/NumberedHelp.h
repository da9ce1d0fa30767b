#pragma once
// A help file whose topic n reads "HELP TOPIC n", for tests of the screens that offer help:
// the screen shown while the viewer waits names the topic the screen asked for.
#include "platform/Screen.h"
#include "support/ScratchDir.h"

namespace kirvo::testing {

inline constexpr int kNumberedHelpTopics = 40;

void WriteNumberedHelpFile(const ScratchDir& dir);
// The topic of such a file on the screen; 0 when none is shown.
int HelpTopicShown(const Screen& screen);

}  // namespace kirvo::testing
