// The backend on a pseudo-terminal: what the "user's terminal" receives is read from the
// master side, and keys are typed into it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"
#include "platform/DiskDirectory.h"
#include "platform/terminal/TerminalBackend.h"
#include "platform/terminal/TerminalModes.h"
#include "support/ScratchDir.h"

namespace kirvo {

// Outside the anonymous namespace so that the store to it is kept and the backend it holds
// stays reachable (no leak report when the child exits).
TerminalBackend* gNeverDestroyed = nullptr;

namespace {

using Clock = std::chrono::steady_clock;

// Filled only in the child process of an exit test, where std::exit destroys it along with the
// other statics; in the parent it stays empty.
std::unique_ptr<TerminalBackend> gDestroyedAtExit;

// Compares the flag words and control characters one by one, since comparing the whole struct as
// bytes would take in any padding too.
bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Each test gets its own pair of descriptors: master_ plays the user's terminal, and slave_ is
// kept open beside the backend's own descriptor so that the settings can still be read after the
// backend or a child process is gone. original_ is taken before a backend opens and is what
// EndsAsFound compares with.
class TerminalBackendPty : public ::testing::Test {
 protected:
  void SetUp() override {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    // The slave can be opened only after it has been granted and unlocked.
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    slaveName_ = ptsname(master_);
    slave_ = open(slaveName_.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
    // A read with nothing to fetch must return at once, or Received could miss its deadline.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // A new pseudo-terminal has no size, and the backend needs 80 x 25 to show its screen.
    SetSize(80, 25);
    ASSERT_EQ(tcgetattr(slave_, &original_), 0);
  }
  void TearDown() override {
    close(slave_);
    close(master_);
  }

  std::unique_ptr<TerminalBackend> Open() {
    std::string error;
    auto backend = TerminalBackend::OpenOn(open(slaveName_.c_str(), O_RDWR | O_NOCTTY), {}, error);
    EXPECT_NE(backend, nullptr) << error;
    return backend;
  }
  // The struct takes rows before columns. The terminal is not the controlling one, so the tests
  // raise SIGWINCH themselves after a resize.
  void SetSize(int columns, int rows) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Collects what the terminal was sent until `needle` shows up (or two seconds pass).
  bool Received(std::string_view needle) {
    auto deadline = Clock::now() + std::chrono::seconds(2);
    // The search covers what earlier calls collected, so a needle split over two reads is found,
    // but so is an old one: a test that expects something to be sent again clears seen_ first.
    while (seen_.find(needle) == std::string::npos) {
      if (Clock::now() > deadline) return false;
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 20) > 0) {
        char buffer[4096];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) seen_.append(buffer, static_cast<std::size_t>(n));
      }
    }
    return true;
  }
  // Call it once the backend is gone or the child has exited. The leaving sequence has to arrive
  // as well as the settings match.
  bool EndsAsFound() {
    termios now{};
    return tcgetattr(slave_, &now) == 0 && SameSettings(now, original_) && Received(kLeaveSession);
  }

  int master_ = -1;
  int slave_ = -1;
  std::string slaveName_;
  termios original_{};
  std::string seen_;
};

// Screen columns and rows count from 1, so the first character goes to column 1 of the top row.
Screen Showing(std::string_view text) {
  Screen screen;
  for (std::size_t i = 0; i < text.size(); ++i)
    screen.At(static_cast<int>(i) + 1, 1).ch = static_cast<uint8_t>(text[i]);
  return screen;
}

TEST_F(TerminalBackendPty, SessionLeavesTheTerminalExactlyAsItFoundIt) {
  {
    auto backend = Open();
    ASSERT_TRUE(Received(kEnterSession));
    termios raw{};
    ASSERT_EQ(tcgetattr(slave_, &raw), 0);
    // Without ISIG, Ctrl+C arrives as a byte; without ICRNL, Enter stays a carriage return and can
    // be told from the line feed that means Ctrl+Enter.
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
    // With the opening output cleared, the last check shows that closing sends the leaving
    // sequence and nothing else.
    seen_.clear();
  }
  EXPECT_TRUE(EndsAsFound());
  EXPECT_EQ(seen_, kLeaveSession);
}

TEST_F(TerminalBackendPty, OnlyOneBackendAndOnlyOnATerminal) {
  auto backend = Open();
  std::string error;
  EXPECT_EQ(TerminalBackend::OpenOn(open(slaveName_.c_str(), O_RDWR | O_NOCTTY), {}, error),
            nullptr);
  EXPECT_NE(error, "");
  // The first backend must go before the pipe is tried, or the refusal would be about a second
  // backend and not about the missing terminal.
  backend.reset();
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  close(pipeFds[1]);
  EXPECT_EQ(TerminalBackend::OpenOn(pipeFds[0], {}, error), nullptr);
  EXPECT_NE(error.find("terminal"), std::string::npos);
}

TEST_F(TerminalBackendPty, TypedKeysArriveDecodedAndALoneEscAfterItsDelay) {
  auto backend = Open();
  Type("\x1b[1;5D");
  EXPECT_EQ(backend->WaitKey(), (PcKey{0, scan::kCtrlLeft}));
  // No further byte follows, so WaitKey has to return by itself when the Esc delay runs out.
  Type("\x1b");
  EXPECT_EQ(backend->WaitKey(), (PcKey{key::kEsc, 0}));
  Type("x");
  std::optional<PcKey> polled;
  auto deadline = Clock::now() + std::chrono::seconds(2);
  while (!polled && Clock::now() < deadline) polled = backend->PollKey();
  EXPECT_EQ(polled, (PcKey{'x', 0}));
}

TEST_F(TerminalBackendPty, FramesAreDrawnAndTheBellRingsWithTheNextOne) {
  auto backend = Open();
  backend->Present(Showing("Hello"), {});
  EXPECT_TRUE(Received("Hello"));
  backend->Bell();
  // The frame is the same as before and needs no drawing, yet the bell must still be sent.
  backend->Present(Showing("Hello"), {});
  EXPECT_TRUE(Received("\a"));
}

TEST_F(TerminalBackendPty, TooSmallWindowShowsANoticeAndDropsKeysUntilItGrows) {
  auto backend = Open();
  backend->Present(Showing("Hello"), {});
  ASSERT_TRUE(Received("Hello"));

  SetSize(60, 20);
  raise(SIGWINCH);
  // Sleep is enough for the backend to take in the new size and draw; no Present is needed.
  backend->Sleep(1);
  EXPECT_TRUE(Received("60 x 20"));
  Type("a");
  // The typed key may take a moment to arrive, so one poll would prove little.
  auto until = Clock::now() + std::chrono::milliseconds(50);
  while (Clock::now() < until) EXPECT_EQ(backend->PollKey(), std::nullopt);

  // The first frame's "Hello" is still in seen_ and would satisfy the check below.
  seen_.clear();
  SetSize(100, 30);
  raise(SIGWINCH);
  backend->Sleep(1);
  EXPECT_TRUE(Received("\x1b[2J"));  // the whole frame again
  EXPECT_TRUE(Received("Hello"));
  Type("b");
  // Getting b first shows that the a typed into the small window was dropped, not saved.
  EXPECT_EQ(backend->WaitKey(), (PcKey{'b', 0}));
}

// The block runs in a child process, which ends with 128 + 2, the number of SIGINT. The parent
// still holds the terminal and looks at what the child left behind.
TEST_F(TerminalBackendPty, CtrlCEndsTheProgramWithStatus130AndRestoresTheTerminal) {
  EXPECT_EXIT(
      {
        auto backend = Open();
        Type("\x03");
        backend->WaitKey();
      },
      ::testing::ExitedWithCode(130), "");
  EXPECT_TRUE(EndsAsFound());
}

// Waits up to two seconds for a key the console sees through its polls, as a batch run does.
std::optional<uint8_t> PolledKey(Console& console) {
  const auto deadline = Clock::now() + std::chrono::seconds(2);
  while (!console.KeyPressed())
    if (Clock::now() > deadline) return std::nullopt;
  return console.ReadKey();
}

// Ctrl+C is tried both as a typed byte and as a raised signal while the guard lives. Status 130
// alone could also come from inside the guard's block, so the text on stderr is required too: it
// is written only after the guard has gone.
TEST_F(TerminalBackendPty, WhileInterruptsAreKeysCtrlCAndTheSignalAreKeysThenEndTheProgramAgain) {
  // Each check exits with its own status, so a failure says which one it was.
  EXPECT_EXIT(
      {
        auto backend = Open();
        Console console(*backend);
        {
          const InterruptsAsKeys guard(console);
          Type("\x03");
          if (PolledKey(console) != key::kCtrlC) std::exit(1);
          raise(SIGINT);
          if (PolledKey(console) != key::kCtrlC) std::exit(2);
          Type("a");
          if (PolledKey(console) != 'a') std::exit(3);
        }
        std::fputs("interrupts were keys\n", stderr);
        Type("\x03");
        console.ReadKey();
        std::exit(4);
      },
      ::testing::ExitedWithCode(130), "interrupts were keys");
  EXPECT_TRUE(EndsAsFound());
}

// A guard with something to lose: asked at a key read, its answer read through the backend.
struct AnsweringGuard final : QuitGuard {
  TerminalBackend* backend = nullptr;
  bool somethingToLose = true;
  int asked = 0;
  bool NothingToLose() override { return !somethingToLose; }
  bool AskToQuit() override {
    ++asked;
    return backend->WaitKey().ch == 'y';
  }
};

TEST_F(TerminalBackendPty, CtrlCAndTheSignalAskTheGuardWhichMayKeepTheProgramGoing) {
  // Each check exits with its own status, so a failure says which one it was.
  EXPECT_EXIT(
      {
        alarm(10);  // a key that never comes ends the child rather than the test run
        auto backend = Open();
        Console console(*backend);
        AnsweringGuard guard;
        guard.backend = backend.get();
        console.SetQuitGuard(&guard);
        Type("\x03na");  // asked, n goes back, a is the key the screen waited for
        if (backend->WaitKey().ch != 'a' || guard.asked != 1) std::exit(1);
        Type(
            "\x03\x03"
            "b");  // an interrupt while it asks is a key of its question
        if (backend->WaitKey().ch != 'b' || guard.asked != 2) std::exit(2);
        raise(SIGINT);
        Type("nc");
        if (backend->WaitKey().ch != 'c' || guard.asked != 3) std::exit(3);
        // Seen while polling, it is asked at the next key read.
        Type("\x03");
        const auto deadline = Clock::now() + std::chrono::milliseconds(200);
        while (Clock::now() < deadline)
          if (console.KeyPressed()) std::exit(4);
        if (guard.asked != 3) std::exit(5);
        Type("nd");
        if (console.ReadKey() != 'd' || guard.asked != 4) std::exit(6);
        std::fputs("the guard kept it going\n", stderr);
        Type("\x03y");
        backend->WaitKey();
        std::exit(7);
      },
      ::testing::ExitedWithCode(130), "the guard kept it going");
  EXPECT_TRUE(EndsAsFound());
}

TEST_F(TerminalBackendPty, AGuardWithNothingToLoseLetsCtrlCEndAtOnce) {
  EXPECT_EXIT(
      {
        auto backend = Open();
        AnsweringGuard guard;
        guard.backend = backend.get();
        guard.somethingToLose = false;
        backend->SetQuitGuard(&guard);
        Type("\x03");
        backend->WaitKey();
        std::exit(guard.asked == 0 ? 1 : 2);
      },
      ::testing::ExitedWithCode(130), "");
  EXPECT_TRUE(EndsAsFound());
}

// A save under way when the signal comes: its temporary file goes, the old file stays.
TEST_F(TerminalBackendPty, TerminateSignalEndsWithStatus143AndRestoresTheTerminal) {
  testing::ScratchDir d;
  d.Write("GOOD.OUT", "old");
  EXPECT_EXIT(
      {
        auto backend = Open();
        DiskDirectory directory(d.Path());
        FileResult<OutputFile> file = directory.Create("GOOD.OUT");
        if (!file) std::exit(1);
        file->Write(std::string(1 << 17, 'x'));  // past the buffer: on disk already
        raise(SIGTERM);
        backend->Sleep(1000);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_TRUE(EndsAsFound());
  EXPECT_EQ(d.Names(), std::vector<std::string>{"GOOD.OUT"});
  EXPECT_EQ(d.Read("GOOD.OUT"), "old");
}

// A file size limit ends no session: the save past it fails as a full disk would, naming the
// file, and leaves neither a temporary file nor the program's end.
TEST_F(TerminalBackendPty, ASavePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
  testing::ScratchDir d;
  d.Write("SPANISH.MAK", "old rules");
  EXPECT_EXIT(
      {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(2);
        auto backend = Open();
        DiskDirectory directory(d.Path());
        const std::optional<FileError> failed =
            directory.Save("SPANISH.MAK", std::string(1 << 17, 'x'));
        if (!failed || failed->file != "SPANISH.MAK") std::exit(3);
        std::fprintf(stderr, "%s\n", failed->reason.c_str());
        backend.reset();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), std::strerror(EFBIG));
  EXPECT_EQ(d.Names(), std::vector<std::string>{"SPANISH.MAK"});
  EXPECT_EQ(d.Read("SPANISH.MAK"), "old rules");
}

// The child closes the only master of its terminal, and WaitKey must then end the program with 128
// + 1 instead of waiting for ever. There is no terminal left whose settings could be compared.
TEST_F(TerminalBackendPty, HangUpEndsTheProgram) {
  // A terminal of the child's own: the window closing is its master side going away.
  EXPECT_EXIT(
      {
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        std::string error;
        auto backend = TerminalBackend::OpenOn(open(ptsname(master), O_RDWR | O_NOCTTY), {}, error);
        close(master);
        backend->WaitKey();
      },
      ::testing::ExitedWithCode(128 + SIGHUP), "");
}

// No destructor runs when the signal kills the process, so the restoring has to happen on the way
// through the signal.
TEST_F(TerminalBackendPty, CrashRestoresTheTerminalBeforeTheProcessDies) {
  EXPECT_DEATH(
      {
        auto backend = Open();
        raise(SIGSEGV);
      },
      "");
  EXPECT_TRUE(EndsAsFound());
}

// release() takes the backend away from its unique_ptr, so no destructor restores the terminal;
// the exit itself has to do it.
TEST_F(TerminalBackendPty, ExitFromAnywhereStillRestores) {
  EXPECT_EXIT(
      {
        // Never destroyed, as when main() does not get to the end.
        gNeverDestroyed = Open().release();
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(EndsAsFound());
}

// Here both the exit and the static's destructor could restore the terminal.
TEST_F(TerminalBackendPty, ExitWithTheBackendInAStaticRestoresOnlyOnce) {
  EXPECT_EXIT(
      {
        gDestroyedAtExit = Open();
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  ASSERT_TRUE(EndsAsFound());
  // The first and the last match are at the same place, so the sequence was sent once.
  EXPECT_EQ(seen_.find(kLeaveSession), seen_.rfind(kLeaveSession));
}

}  // namespace
}  // namespace kirvo
