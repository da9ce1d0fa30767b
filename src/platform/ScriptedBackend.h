#pragma once
// A console backend for tests and benchmarks: keys come from a script, and the last presented
// screen can be read back as text and attributes. Reading past the end of the script throws
// ScriptExhausted carrying the screen, so a test fails at once instead of hanging.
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

class ScriptedBackend : public ConsoleBackend {
 public:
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
  struct Entry {
    PcKey key;
    int pollsBefore = 0;
  };
  std::deque<Entry> keys_;
  int nextPolls_ = 0;
  Screen presented_;
  CursorState cursor_;
  std::vector<Screen> atKeys_;
  int bells_ = 0;
  long sleptMs_ = 0;
};

}  // namespace kirvo
