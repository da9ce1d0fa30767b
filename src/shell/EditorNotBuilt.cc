/*
 * Puts the editor's name into a two-line notice and hands it to ShowMessage.
 */
#include "shell/EditorNotBuilt.h"

#include <string>

#include "ui/MessageBox.h"

namespace kirvo {

void EditorNotBuiltYet(World& world, std::string_view editor) {
  // The name is copied into a string because + cannot join a literal to a string_view.
  ShowMessage(world, 0, 0,
              {"The " + std::string(editor) + " editor is not built yet.",
               "Press any key to go back to the Edit/Run menu."});
}

}  // namespace kirvo
