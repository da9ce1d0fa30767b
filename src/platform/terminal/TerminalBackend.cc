#include "platform/terminal/TerminalBackend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/FileSizeLimit.h"
#include "platform/TemporaryFiles.h"
#include "platform/terminal/TerminalEnvironment.h"
#include "platform/terminal/TerminalModes.h"
#include "platform/terminal/TerminalRestore.h"
#include "platform/terminal/TerminalSignals.h"
#include "platform/terminal/TooSmallNotice.h"

namespace kirvo {

namespace {

constexpr uint8_t kCtrlC = 0x03;
constexpr uint8_t kCtrlZ = 0x1A;
// Enough for a burst of typing or a paste, never more keys than the decoder's queue holds:
// the rest waits in the kernel.
constexpr std::size_t kReadChunk = 128;
constexpr auto kLookInterval = std::chrono::milliseconds(1);
// A terminal that accepts no output for this long is taken to be gone (or stopped with
// Ctrl+S by a terminal of its own); the frame is dropped and redrawn whole later.
constexpr int kWriteStallMs = 1000;

std::atomic<bool> gBackendOpen{false};

termios RawModeOf(const termios& original) {
  termios raw = original;
  // ISIG off: Ctrl+C and Ctrl+Z come as bytes and are acted on in the loop. IXON off: Ctrl+S
  // must not freeze the screen. ISTRIP off: UTF-8 needs all eight bits. The line settings
  // (c_cflag) stay as they are.
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// False when the terminal stopped taking output or failed.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd, POLLOUT, 0};
      if (poll(&p, 1, kWriteStallMs) <= 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::OpenOn(int fd, const TerminalOptions& options,
                                                         std::string& error) {
  termios original{};
  if (!isatty(fd) || tcgetattr(fd, &original) != 0) {
    error = "KIRVO needs a terminal, but its input is not one.";
    close(fd);
    return nullptr;
  }
  if (gBackendOpen.exchange(true)) {
    error = "The terminal is already in use by this program.";
    close(fd);
    return nullptr;
  }
  if (!SignalRecorder::Install(error)) {
    error = "KIRVO cannot watch for signals: " + error;
    gBackendOpen.store(false);
    close(fd);
    return nullptr;
  }
  FailWritesPastTheFileSizeLimit();
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  std::unique_ptr<TerminalBackend> backend(new TerminalBackend(fd, original, options));
  InstallCrashRestore();
  backend->ReadWindowSize();
  backend->EnterSession();
  return backend;
}

TerminalBackend::TerminalBackend(int fd, const termios& original, const TerminalOptions& options)
    : fd_(fd), original_(original), decoder_(options.escDelayMs), renderer_(options.colours) {}

TerminalBackend::~TerminalBackend() {
  Restore();
  RemoveCrashRestore();
  SignalRecorder::Remove();
  close(fd_);
  gBackendOpen.store(false);
}

void TerminalBackend::Restore() {
  LeaveSession();
  closed_ = true;
}

bool TerminalBackend::ApplyRawMode() {
  termios raw = RawModeOf(original_);
  return tcsetattr(fd_, TCSADRAIN, &raw) == 0;
}

void TerminalBackend::EnterSession() {
  // Armed first: a crash half-way through still finds its way back.
  ArmTerminalRestore(fd_, original_);
  ApplyRawMode();
  WriteAll(fd_, kEnterSession);
  inSession_ = true;
  renderer_.Invalidate();
}

void TerminalBackend::LeaveSession() {
  if (!inSession_) return;
  inSession_ = false;
  // During std::exit the exit hook may have run first (a backend kept in a static): the
  // leave sequence, sent twice, would clear the shell's screen.
  if (!DisarmTerminalRestore()) return;
  WriteAll(fd_, kLeaveSession);
  tcsetattr(fd_, TCSADRAIN, &original_);
}

void TerminalBackend::ReadWindowSize() {
  winsize size{};
  // A terminal that reports no size (0 x 0, some serial lines) is taken to be large enough.
  if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  } else {
    columns_ = Screen::kColumns;
    rows_ = Screen::kRows;
  }
  tooSmall_ = columns_ < Screen::kColumns || rows_ < Screen::kRows;
}

void TerminalBackend::Redraw() {
  if (!inSession_) return;
  renderer_.Invalidate();
  out_.clear();
  if (tooSmall_) {
    out_ = TooSmallNotice(columns_, rows_);
  } else if (haveFrame_) {
    renderer_.Render(frame_, cursor_, out_);
  }
  Send(out_);
}

void TerminalBackend::Send(std::string_view bytes) {
  if (bytes.empty() || !inSession_) return;
  // After a partial write the terminal's picture is unknown: draw it whole next time.
  if (!WriteAll(fd_, bytes)) renderer_.Invalidate();
}

void TerminalBackend::SendPendingBell() {
  if (!bellPending_) return;
  bellPending_ = false;
  Send("\a");
}

void TerminalBackend::ServiceSignals() {
  if (!SignalRecorder::AnyPending()) return;
  SignalRecorder::Drain();
  if (SignalRecorder::Take(SIGINT)) {
    if (interruptsAreKeys_ || askingToQuit_) {
      interruptPending_ = true;
    } else {
      RequestQuit();
    }
  }
  for (int signo : {SIGTERM, SIGHUP}) {
    if (SignalRecorder::Take(signo)) EndProgram(signo);
  }
  if (SignalRecorder::Take(SIGTSTP)) Suspend();
  bool continued = SignalRecorder::Take(SIGCONT);
  bool resized = SignalRecorder::Take(SIGWINCH);
  if (continued && inSession_) {
    // Stopped and continued from outside (SIGSTOP): the shell may have reset the modes.
    ApplyRawMode();
  }
  if (continued || resized) {
    ReadWindowSize();
    Redraw();
  }
}

void TerminalBackend::Suspend() {
  if (closed_) return;
  LeaveSession();
  // The whole process group stops, as it would have for Ctrl+Z with the tty's own signals;
  // this call returns once the shell continues us.
  kill(0, SIGSTOP);
  SignalRecorder::Take(SIGCONT);
  EnterSession();
  ReadWindowSize();
  Redraw();
}

void TerminalBackend::RequestQuit() {
  if (quitGuard_ == nullptr || quitGuard_->NothingToLose()) EndProgram(SIGINT);
  quitRequested_ = true;
}

void TerminalBackend::AskPendingQuit() {
  quitRequested_ = false;
  askingToQuit_ = true;
  const bool end = quitGuard_->AskToQuit();
  askingToQuit_ = false;
  if (end) EndProgram(SIGINT);
}

[[noreturn]] void TerminalBackend::EndProgram(int signo) {
  // Ends here, wherever the program was, through steps that are safe anywhere: no exit hook
  // and no destructor of a static runs, which could wait for a lock another thread holds or
  // free what one still uses. What they are there for is done first: the terminal restored,
  // the temporary files removed (the results of the run before stay as they were).
  Restore();
  TemporaryFiles::RemoveAllNow();
  _exit(128 + signo);
}

uint64_t TerminalBackend::NowMs() const {
  auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void TerminalBackend::ReadInput(uint64_t nowMs) {
  uint8_t buffer[kReadChunk];
  ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    for (ssize_t i = 0; i < n; ++i) decoder_.Feed(buffer[i], nowMs);
    return;
  }
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  // End of file or an I/O error: the terminal has gone (its window closed).
  EndProgram(SIGHUP);
}

std::optional<PcKey> TerminalBackend::TakeKey() {
  if (interruptPending_) {
    interruptPending_ = false;
    return PcKey{kCtrlC, 0};
  }
  while (auto key = decoder_.Next()) {
    if (key->ch == kCtrlC) {
      if (interruptsAreKeys_ || askingToQuit_) return key;
      // The keys typed after it wait for the guard's question.
      RequestQuit();
      return std::nullopt;
    }
    if (key->ch == kCtrlZ) {
      if (!SignalRecorder::WasIgnored(SIGTSTP)) Suspend();
      continue;
    }
    if (tooSmall_) continue;  // typed blind: not acted on
    return key;
  }
  return std::nullopt;
}

void TerminalBackend::Present(const Screen& screen, const CursorState& cursor) {
  if (closed_) return;
  ServiceSignals();
  frame_ = screen;
  cursor_ = cursor;
  haveFrame_ = true;
  out_.clear();
  if (!tooSmall_) renderer_.Render(frame_, cursor_, out_);
  if (bellPending_) {
    out_ += '\a';
    bellPending_ = false;
  }
  Send(out_);
}

PcKey TerminalBackend::WaitKey() {
  for (;;) {
    if (closed_) return PcKey{0x1B, 0};
    ServiceSignals();
    if (quitRequested_ && !askingToQuit_) {
      AskPendingQuit();
      continue;
    }
    SendPendingBell();
    uint64_t now = NowMs();
    decoder_.Tick(now);
    if (auto key = TakeKey()) return *key;
    if (quitRequested_) continue;  // the keys after it are still queued
    pollfd fds[2] = {{fd_, POLLIN, 0}, {SignalRecorder::WakeDescriptor(), POLLIN, 0}};
    int ready = poll(fds, 2, decoder_.MillisecondsUntilTimeout(now));
    if (ready < 0 && errno != EINTR) EndProgram(SIGHUP);
    if (ready > 0 && (fds[0].revents & POLLNVAL)) EndProgram(SIGHUP);
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) ReadInput(NowMs());
  }
}

std::optional<PcKey> TerminalBackend::PollKey() {
  if (closed_) return std::nullopt;
  if (auto key = TakeKey()) return key;
  // Batch runs ask before every word: the terminal itself is looked at once a millisecond
  // at most, which still sees a key within a few milliseconds of its arrival.
  auto now = std::chrono::steady_clock::now();
  if (now - lastLook_ < kLookInterval) return std::nullopt;
  lastLook_ = now;
  ServiceSignals();
  uint64_t nowMs = NowMs();
  ReadInput(nowMs);
  decoder_.Tick(nowMs);
  return TakeKey();
}

void TerminalBackend::Sleep(int milliseconds) {
  if (closed_) return;
  ServiceSignals();
  SendPendingBell();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now())
                    .count();
    if (left <= 0) break;
    pollfd wake{SignalRecorder::WakeDescriptor(), POLLIN, 0};
    poll(&wake, 1, static_cast<int>(left));
    ServiceSignals();
  }
}

void TerminalBackend::Bell() {
  bellPending_ = true;
}

std::unique_ptr<TerminalBackend> OpenTerminal(std::string& error) {
  TerminalEnvironment env = TerminalEnvironment::FromProcess();
  error = TerminalTypeProblem(env);
  if (!error.empty()) return nullptr;
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::string("KIRVO needs a terminal, but /dev/tty cannot be opened: ") +
            std::strerror(errno) + ".";
    return nullptr;
  }
  TerminalOptions options;
  options.colours = TerminalColourMode(env, TerminalHasColour(env));
  options.escDelayMs = EscDelayFromEnvironment(env.escDelay);
  return TerminalBackend::OpenOn(fd, options, error);
}

}  // namespace kirvo
