#pragma once
// The last step of a handler that has done its part (restored the terminal, removed the
// temporary files): the signal goes back to the action it had before the program took it (the
// default, or a sanitizer's reporter) and is raised again, to be delivered as soon as the
// handler returns. A signal that was ignored gets the default action: it came to end the
// program. Async-signal-safe.
#include <signal.h>

namespace kirvo {

void PassSignalOn(int signo, const struct sigaction& previous);

}  // namespace kirvo
