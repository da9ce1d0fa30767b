#include "editors/alphabet/LeaveAlphabet.h"
namespace kirvo {
LeaveChoice LeaveAlphabetEditor(World&, const std::function<void()>&) {
  return LeaveChoice::kLeave;
}
}  // namespace kirvo
