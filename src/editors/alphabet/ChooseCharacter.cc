#include "editors/alphabet/ChooseCharacter.h"
namespace kirvo {
uint8_t ChooseCharacter(World&, const std::function<void()>&) {
  return 0;
}
}  // namespace kirvo
