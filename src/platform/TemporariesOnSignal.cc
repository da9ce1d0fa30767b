#include "platform/TemporariesOnSignal.h"

#include <signal.h>

#include "platform/FileSizeLimit.h"
#include "platform/PassSignalOn.h"
#include "platform/TemporaryFiles.h"

namespace kirvo {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGSEGV,
                            SIGBUS, SIGFPE,  SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
// The first four may have been ignored on purpose; a fault never is (the kernel ends the
// program for it anyway).
constexpr int kFromOutside = 4;

// Reached from signal handlers, so global by necessity.
struct sigaction gPrevious[kSignalCount];

extern "C" void RemoveAndPassOn(int signo) {
  TemporaryFiles::RemoveAllNow();
  for (int i = 0; i < kSignalCount; ++i)
    if (kSignals[i] == signo) PassSignalOn(signo, gPrevious[i]);
}

}  // namespace

void RemoveTemporariesOnSignal() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FailWritesPastTheFileSizeLimit();
  struct sigaction action {};
  action.sa_handler = RemoveAndPassOn;
  // One at a time: a second signal waits until the first has been handed on.
  sigemptyset(&action.sa_mask);
  for (int signo : kSignals) sigaddset(&action.sa_mask, signo);
  for (int i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], nullptr, &gPrevious[i]);
    if (i < kFromOutside && gPrevious[i].sa_handler == SIG_IGN) continue;
    sigaction(kSignals[i], &action, nullptr);
  }
}

}  // namespace kirvo
