/*
 * Chooses a help topic from the highlighted cell and passes it to the viewer through the session's
 * HelpPage and HelpFramed.
 */
#include "editors/alphabet/AlphabetHelp.h"

#include "ui/FileExists.h"
#include "ui/HelpMissing.h"
#include "ui/HelpViewer.h"

namespace kirvo {

void ShowAlphabetHelp(World& world, const AlphabetEditorState& state) {
  Session& s = world.session;
  if (state.OnLetterRow()) {
    s.HelpFramed = false;
    s.HelpPage = kLetterRowTopic;
    const bool present = FileExists(world, s.HelpFileName.view());
    if (present) {
      ShowHelp(world);
    } else {
      ShowHelpMissingCentred(world);
    }
    s.HelpFramed = true;
    s.HelpPage = kAddingLettersTopic;
    // With no help file the message has been shown once already, so the second topic is skipped
    // silently.
    if (present) ShowHelp(world);
    return;
  }
  s.HelpPage = state.OnNameColumn() ? kFeatureNamesTopic : kValuesTopic;
  ShowHelp(world);
}

}  // namespace kirvo
