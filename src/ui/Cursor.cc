/*
 * Passes the wanted visibility of the text cursor to the console.
 */
#include "ui/Cursor.h"

namespace kirvo {

void SetCursor(World& world, bool visible) {
  world.console.SetCursorVisible(visible);
}

}  // namespace kirvo
