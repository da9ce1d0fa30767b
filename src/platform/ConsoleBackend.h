#pragma once
// What the console needs from the outside world: a place to show the screen and a source of
// keys. The terminal backend talks to a real terminal; the scripted backend serves tests.
#include <cstdint>
#include <optional>

#include "platform/LetterGlyphs.h"
#include "platform/QuitGuard.h"
#include "platform/Screen.h"

namespace kirvo {

// A key in the PC convention: ch is the character, or 0 for an extended key whose scan code
// is in scan.
struct PcKey {
  uint8_t ch = 0;
  uint8_t scan = 0;
  friend bool operator==(const PcKey&, const PcKey&) = default;
};

struct CursorState {
  int column = 1;  // absolute screen column, 1..80
  int row = 1;     // absolute screen row, 1..25
  bool visible = false;
};

class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  // Make the outside world show this screen and cursor.
  virtual void Present(const Screen& screen, const CursorState& cursor) = 0;
  // Block until a key arrives.
  virtual PcKey WaitKey() = 0;
  // A key if one is waiting; never blocks. May answer from what it last saw to stay cheap.
  virtual std::optional<PcKey> PollKey() = 0;
  virtual void Sleep(int milliseconds) = 0;
  virtual void Bell() = 0;
  // While on, an interrupt (Ctrl+C typed, or an interrupt signal) reaches the program as the
  // key Ctrl+C instead of ending it. A backend without interrupts has nothing to change.
  virtual void SetInterruptsAreKeys(bool on) { (void)on; }
  // Asked before an interrupt that is no key ends the program (none: it ends at once). The
  // guard must outlive its use. A backend without interrupts has nothing to ask.
  virtual void SetQuitGuard(QuitGuard* guard) { (void)guard; }
  // How letter cells are to be drawn (see Cell::letter); a backend that draws no characters
  // has nothing to change.
  virtual void SetLetterGlyphs(const LetterGlyphs* glyphs) { (void)glyphs; }
};

}  // namespace kirvo
