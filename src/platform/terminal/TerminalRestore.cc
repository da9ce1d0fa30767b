/*
 * Puts the terminal back at a crash or at exit, from a descriptor and modes stored in advance.
 * Arming fills one global state and sets its flag; the exit hook and the crash handler both end in
 * RestoreTerminalNow, which takes the flag before it writes, so one arming gives at most one
 * restore. The crash handlers are installed separately from arming: with nothing armed they still
 * remove the temporary files and pass the signal on.
 */
#include "platform/terminal/TerminalRestore.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/PassSignalOn.h"
#include "platform/TemporaryFiles.h"
#include "platform/terminal/TerminalModes.h"

namespace kirvo {

namespace {

// Signal handlers can reach nothing else, so this one state is global by necessity.
struct RestoreState {
  std::atomic<bool> armed{false};
  int fd = -1;
  termios original{};
};
RestoreState gRestore;

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
constexpr int kCrashSignalCount = sizeof(kCrashSignals) / sizeof(kCrashSignals[0]);
struct sigaction gPreviousCrash[kCrashSignalCount];
bool gCrashInstalled = false;

void WriteAllSignalSafe(int fd, const char* data, std::size_t size) {
  // Bounded: a terminal that takes nothing for a while is given up on.
  int stalls = 0;
  // Stalls add up over the whole write and progress does not reset them, so at 100 ms a wait the
  // polling takes about a second at most.
  while (size > 0 && stalls < 10) {
    ssize_t n = write(fd, data, size);
    if (n > 0) {
      data += n;
      size -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (poll(&p, 1, 100) <= 0) ++stalls;
    } else {
      return;
    }
  }
}

extern "C" void RestoreOnCrash(int signo) {
  int savedErrno = errno;
  // The signal is passed on only after both clean-ups, since its earlier disposition may end the
  // process.
  RestoreTerminalNow();
  TemporaryFiles::RemoveAllNow();
  for (int i = 0; i < kCrashSignalCount; ++i)
    if (kCrashSignals[i] == signo) PassSignalOn(signo, gPreviousCrash[i]);
  errno = savedErrno;
}

void RestoreAtExit() {
  RestoreTerminalNow();
}

}  // namespace

void ArmTerminalRestore(int fd, const termios& original) {
  static bool exitHookInstalled = false;
  if (!exitHookInstalled) {
    std::atexit(RestoreAtExit);
    exitHookInstalled = true;
  }
  // Disarmed while the fields change, so that a signal arriving between these lines finds nothing
  // to restore instead of a new fd with old modes.
  gRestore.armed.store(false);
  gRestore.fd = fd;
  gRestore.original = original;
  gRestore.armed.store(true);
}

bool DisarmTerminalRestore() {
  return gRestore.armed.exchange(false);
}

void RestoreTerminalNow() {
  if (!gRestore.armed.exchange(false)) return;
  WriteAllSignalSafe(gRestore.fd, kLeaveSession.data(), kLeaveSession.size());
  // TCSANOW: waiting for the output to drain could hang on a terminal that has gone away.
  tcsetattr(gRestore.fd, TCSANOW, &gRestore.original);
}

void InstallCrashRestore() {
  // A second install would store RestoreOnCrash as its own predecessor and lose the earlier
  // handlers.
  if (gCrashInstalled) return;
  struct sigaction action {};
  action.sa_handler = RestoreOnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int i = 0; i < kCrashSignalCount; ++i) {
    sigaction(kCrashSignals[i], &action, &gPreviousCrash[i]);
  }
  gCrashInstalled = true;
}

void RemoveCrashRestore() {
  if (!gCrashInstalled) return;
  for (int i = 0; i < kCrashSignalCount; ++i) {
    sigaction(kCrashSignals[i], &gPreviousCrash[i], nullptr);
  }
  gCrashInstalled = false;
}

}  // namespace kirvo
