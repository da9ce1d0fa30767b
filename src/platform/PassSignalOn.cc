/*
 * Puts the earlier action back before raising, so that the raised signal meets that action.
 */
#include "platform/PassSignalOn.h"

namespace kirvo {

void PassSignalOn(int signo, const struct sigaction& previous) {
  struct sigaction action = previous;
  if (!(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN) action.sa_handler = SIG_DFL;
  sigaction(signo, &action, nullptr);
  raise(signo);
}

}  // namespace kirvo
