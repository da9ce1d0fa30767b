/*
 * Sets the normal colours before the box is drawn, then keeps the character of the closing key in
 * LastKey.
 */
#include "shell/MessageBox.h"

#include "model/MessageBox.h"
#include "shell/Colours.h"

namespace kirvo {

void ShowMessage(World& world, int x, int y, const std::vector<std::string>& lines) {
  NormalColours(world);
  world.session.LastKey = ShowMessageBoxAt(world.console, x, y, lines).ch;
}

}  // namespace kirvo
