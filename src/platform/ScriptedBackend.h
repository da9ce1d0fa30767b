#pragma once
// A console backend for tests and benchmarks: keys come from a script, and the last presented
// screen can be read back as text and attributes. Reading past the end of the script throws
// ScriptExhausted carrying the screen, so a test fails at once instead of hanging.
//
// Keys are best given in one notation, ScriptedBackend::Script("<Ins><C-PgUp>ab<Enter>"):
//   - a plain character stands for itself, written as UTF-8 and typed as its code page 437
//     byte ("é" types 0x82);
//   - a named key stands in angle brackets: <Up> <Down> <Left> <Right> <Home> <End> <PgUp>
//     <PgDn> <Ins> <Del> <F1> <S-Tab> <C-Left> <C-Right> <C-PgUp> <C-PgDn> <A-S> <A-P>
//     <Enter> <Esc> <BS> <Tab> <C-Enter> <Space> <C-c> (S- Shift, C- Ctrl, A- Alt; names are
//     matched exactly, case included);
//   - a count after a star repeats a named key: <Down*3> is <Down><Down><Down>;
//   - "<<" types a literal '<' (a '>' on its own is just a '>');
//   - <Polls:N> hides the key after it from the first N key polls that find nothing, as
//     AfterPolls(N) does.
// A control character written as itself, text outside code page 437, an unknown name, a bad
// count or an unclosed bracket throws std::invalid_argument naming the fault, so the test
// fails at once.
//
// Ctrl+C read while interrupts are no keys is the interrupt a terminal backend ends the
// program on: the quit guard is asked as there, and the end throws ProgramEnded.
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ConsoleBackend.h"

namespace kirvo {

class ScriptExhausted : public std::runtime_error {
 public:
  explicit ScriptExhausted(const std::string& screenText)
      : std::runtime_error("script of keys exhausted; the screen was:\n" + screenText) {}
};

// The program ended on an interrupt.
class ProgramEnded : public std::runtime_error {
 public:
  explicit ProgramEnded(const std::string& screenText)
      : std::runtime_error("the program ended on an interrupt; the screen was:\n" + screenText) {}
};

// One key of a script and the polls that must find nothing before it shows.
struct ScriptedKey {
  PcKey key;
  int pollsBefore = 0;
  friend bool operator==(const ScriptedKey&, const ScriptedKey&) = default;
};

// The keys a script in the notation above stands for.
std::vector<ScriptedKey> ParseKeyScript(std::string_view utf8);

class ScriptedBackend : public ConsoleBackend {
 public:
  // Appends the keys of a script in the notation above.
  ScriptedBackend& Script(std::string_view utf8);
  // Plain characters, given as code page 437 bytes (use "..."_cp for non-ASCII).
  ScriptedBackend& Type(std::string_view cp437);
  ScriptedBackend& Key(uint8_t ch);
  ScriptedBackend& Extended(uint8_t scanCode);
  // The next key becomes visible to KeyPressed only after this many polls that saw nothing,
  // so a test can let a batch run get going before it presses a key.
  ScriptedBackend& AfterPolls(int polls);

  void Present(const Screen& screen, const CursorState& cursor) override;
  PcKey WaitKey() override;
  std::optional<PcKey> PollKey() override;
  void Sleep(int milliseconds) override { sleptMs_ += milliseconds; }
  void Bell() override { ++bells_; }
  void SetInterruptsAreKeys(bool on) override { interruptsAreKeys_ = on; }
  void SetQuitGuard(QuitGuard* guard) override { quitGuard_ = guard; }

  // The screen as last presented; the console presents before every key read, so this is
  // what the user saw when a key was asked for.
  const Screen& Presented() const { return presented_; }
  const CursorState& PresentedCursor() const { return cursor_; }
  // Every screen shown at a key read, in order, for tests that check intermediate states.
  const std::vector<Screen>& ScreensAtKeys() const { return atKeys_; }
  size_t KeysLeft() const { return keys_.size(); }
  int Bells() const { return bells_; }
  long SleptMs() const { return sleptMs_; }

 private:
  void Push(PcKey key);

  std::deque<ScriptedKey> keys_;
  int nextPolls_ = 0;
  Screen presented_;
  CursorState cursor_;
  std::vector<Screen> atKeys_;
  int bells_ = 0;
  long sleptMs_ = 0;
  bool interruptsAreKeys_ = false;
  QuitGuard* quitGuard_ = nullptr;
  bool askingToQuit_ = false;
};

}  // namespace kirvo
