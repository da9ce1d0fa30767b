/*
 * Reads one whole key and records its character in the session before handing the key back.
 */
#include "ui/AnyKey.h"

namespace kirvo {

PcKey WaitForAnyKey(World& world) {
  PcKey k = world.console.ReadFullKey();
  world.session.LastKey = k.ch;
  return k;
}

}  // namespace kirvo
