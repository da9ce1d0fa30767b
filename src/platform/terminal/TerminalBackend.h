#pragma once
// The console backend for a real terminal: raw mode on /dev/tty, the alternate screen, frames
// drawn by TerminalRenderer in one write each, keys read through KeyDecoder, and the signals
// of a terminal session handled in the loop (resize, suspend, interrupt).
//
// Ctrl+C and Ctrl+Z arrive as bytes (the terminal's own signal keys are off in raw mode) and
// act as the tty would have: Ctrl+C ends the program with status 130 (unless interrupts are
// keys for the moment, see SetInterruptsAreKeys, or the quit guard has something to lose and
// the user chooses to go on, see SetQuitGuard), Ctrl+Z suspends it.
// Whatever way the program ends (return from main, std::exit, a fatal signal, a crash), the
// terminal is left as it was found. The signals that end it (interrupt, terminate, hang-up)
// are acted on in the loop, which ends the program with status 128 + the signal through steps
// that are safe wherever it was (EndProgram). From the first backend opened on, a write past
// the file size limit fails as a write instead of ending the program (FileSizeLimit).
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ConsoleBackend.h"
#include "platform/Screen.h"
#include "platform/terminal/KeyDecoder.h"
#include "platform/terminal/TerminalRenderer.h"
#include "platform/terminal/TerminalStyle.h"

namespace kirvo {

struct TerminalOptions {
  ColourMode colours = ColourMode::kSixteenColours;
  int escDelayMs = KeyDecoder::kDefaultEscDelayMs;
};

class TerminalBackend final : public ConsoleBackend {
 public:
  // Takes over a terminal the caller has opened; the descriptor must be the backend's own
  // (its file status flags are changed) and is closed with it. Null, with the reason in
  // `error`, when fd is no terminal or a backend is open already.
  static std::unique_ptr<TerminalBackend> OpenOn(int fd, const TerminalOptions& options,
                                                 std::string& error);
  ~TerminalBackend() override;

  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void Present(const Screen& screen, const CursorState& cursor) override;
  PcKey WaitKey() override;
  std::optional<PcKey> PollKey() override;
  void Sleep(int milliseconds) override;
  void Bell() override;
  void SetInterruptsAreKeys(bool on) override { interruptsAreKeys_ = on; }
  void SetQuitGuard(QuitGuard* guard) override { quitGuard_ = guard; }
  void SetLetterGlyphs(const LetterGlyphs* glyphs) override {
    renderer_.SetLetterGlyphs(glyphs);
    decoder_.SetLetterGlyphs(glyphs);
  }

  // The next frame is drawn whole in the new mode.
  void SetColourMode(ColourMode mode) { renderer_.SetColourMode(mode); }
  ColourMode Colours() const { return renderer_.Mode(); }

  // Puts the terminal back as it was found. Afterwards nothing is drawn and no key is read
  // (WaitKey answers Esc), so a program that goes on cannot hang on a terminal it left.
  void Restore();

 private:
  TerminalBackend(int fd, const termios& original, const TerminalOptions& options);

  void EnterSession();
  void LeaveSession();
  bool ApplyRawMode();
  void ServiceSignals();
  void Suspend();
  void ReadWindowSize();
  void Redraw();
  void Send(std::string_view bytes);
  void SendPendingBell();
  // Reads what the terminal has sent, at most one read.
  void ReadInput(uint64_t nowMs);
  // The next key for the program, after Ctrl+C and Ctrl+Z have been acted on and keys typed
  // while the window is too small have been dropped.
  std::optional<PcKey> TakeKey();
  // An interrupt that is no key: the end at once, unless the guard has something to lose;
  // then it is asked at the next key read.
  void RequestQuit();
  void AskPendingQuit();
  [[noreturn]] void EndProgram(int signo);
  uint64_t NowMs() const;

  int fd_;
  termios original_;
  bool inSession_ = false;
  bool closed_ = false;

  KeyDecoder decoder_;
  TerminalRenderer renderer_;
  std::string out_;

  Screen frame_;
  CursorState cursor_;
  bool haveFrame_ = false;
  bool bellPending_ = false;
  bool interruptsAreKeys_ = false;
  // An interrupt signal that came while interrupts were keys, not yet handed out as one.
  bool interruptPending_ = false;
  QuitGuard* quitGuard_ = nullptr;
  bool quitRequested_ = false;
  // While the guard asks, an interrupt is a key of its question.
  bool askingToQuit_ = false;

  int columns_ = Screen::kColumns;
  int rows_ = Screen::kRows;
  bool tooSmall_ = false;

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastLook_{};
};

// Opens the user's terminal (/dev/tty) for the program. Null, before anything is changed,
// with a message for stderr in `error`, when TERM is unset or "dumb" or there is no terminal.
// The colours follow TerminalHasColour and TerminalColourMode, ESCDELAY sets the Esc delay.
std::unique_ptr<TerminalBackend> OpenTerminal(std::string& error);

}  // namespace kirvo
