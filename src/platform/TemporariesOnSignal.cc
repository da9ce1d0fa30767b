/*
 * One handler serves the signals that end a program: it empties the temporary file list, then
 * raises the same signal again under its default action.
 */
#include "platform/TemporariesOnSignal.h"

#include <signal.h>

#include "platform/TemporaryFiles.h"

namespace kirvo {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGSEGV,
                            SIGBUS, SIGFPE,  SIGILL, SIGABRT};

void RemoveAndReraise(int signo) {
  TemporaryFiles::RemoveAllNow();
  signal(signo, SIG_DFL);
  raise(signo);
}

}  // namespace

void RemoveTemporariesOnSignal() {
  struct sigaction action {};
  action.sa_handler = RemoveAndReraise;
  sigemptyset(&action.sa_mask);
  // The default action returns on entry, so the same signal cannot run the handler twice.
  action.sa_flags = SA_RESETHAND;
  for (int signo : kSignals) sigaction(signo, &action, nullptr);
}

}  // namespace kirvo
