/*
 * Turns asynchronous signals into flags that an ordinary loop can collect. RecordSignal sets the
 * signal's flag, then the shared pending mark, then writes a byte to the pipe. The loop waits on
 * WakeDescriptor or asks AnyPending, calls Drain, and then calls Take for each signal it handles.
 * Install must succeed before any of this works, and Remove puts the earlier handlers back.
 */
#include "platform/terminal/TerminalSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace kirvo {

namespace {

constexpr int kRecorded[] = {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kRecordedCount = sizeof(kRecorded) / sizeof(kRecorded[0]);

static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");

// Reached from signal handlers, so global by necessity.
std::atomic<int> gFlags[kRecordedCount];
std::atomic<int> gAnyPending{0};
int gWake[2] = {-1, -1};
struct sigaction gPrevious[kRecordedCount];
bool gIgnored[kRecordedCount] = {};
bool gInstalled = false;

int IndexOf(int signo) {
  for (int i = 0; i < kRecordedCount; ++i)
    if (kRecorded[i] == signo) return i;
  return -1;
}

extern "C" void RecordSignal(int signo) {
  // The write below may change errno, which the interrupted code could be about to read.
  int savedErrno = errno;
  int i = IndexOf(signo);
  if (i >= 0) gFlags[i].store(1);
  gAnyPending.store(1);
  if (gWake[1] >= 0) {
    char byte = 0;
    ssize_t ignored = write(gWake[1], &byte, 1);  // a full pipe already wakes the loop
    (void)ignored;
  }
  errno = savedErrno;
}

}  // namespace

bool SignalRecorder::Install(std::string& error) {
  if (gInstalled) {
    error = "the terminal is already in use by this program";
    return false;
  }
  if (pipe(gWake) != 0) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return false;
  }
  for (int fd : gWake) {
    // Without O_NONBLOCK a full pipe would block the handler, and Drain would hang once it had
    // emptied the pipe.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  for (auto& flag : gFlags) flag.store(0);
  gAnyPending.store(0);

  struct sigaction action {};
  action.sa_handler = RecordSignal;
  sigemptyset(&action.sa_mask);
  // Restarted system calls keep ordinary file I/O elsewhere in the program unaware of us.
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < kRecordedCount; ++i) {
    sigaction(kRecorded[i], nullptr, &gPrevious[i]);
    // A signal found ignored is left that way, but SIGCONT and SIGWINCH are recorded regardless.
    gIgnored[i] =
        gPrevious[i].sa_handler == SIG_IGN && kRecorded[i] != SIGCONT && kRecorded[i] != SIGWINCH;
    if (!gIgnored[i]) sigaction(kRecorded[i], &action, nullptr);
  }
  gInstalled = true;
  return true;
}

void SignalRecorder::Remove() {
  if (!gInstalled) return;
  // The handlers go first, so that RecordSignal cannot write to a descriptor that is already
  // closed.
  for (int i = 0; i < kRecordedCount; ++i) {
    if (!gIgnored[i]) sigaction(kRecorded[i], &gPrevious[i], nullptr);
  }
  for (int& fd : gWake) {
    close(fd);
    fd = -1;
  }
  gInstalled = false;
}

int SignalRecorder::WakeDescriptor() {
  return gWake[0];
}

bool SignalRecorder::AnyPending() {
  return gAnyPending.load() != 0;
}

void SignalRecorder::Drain() {
  gAnyPending.store(0);
  char buffer[64];
  while (gWake[0] >= 0 && read(gWake[0], buffer, sizeof buffer) > 0) {
  }
}

bool SignalRecorder::Take(int signo) {
  int i = IndexOf(signo);
  // Reading and clearing are one atomic step. Repeated signals before a Take collapse into one.
  return i >= 0 && gFlags[i].exchange(0) != 0;
}

bool SignalRecorder::WasIgnored(int signo) {
  int i = IndexOf(signo);
  return i >= 0 && gIgnored[i];
}

}  // namespace kirvo
