#pragma once
// The text console every screen draws on: a text window inside the 80x25 screen, a cursor
// relative to that window, a current attribute, writes that wrap and scroll inside the window,
// and keys in the PC convention (an extended key reads as 0, then its scan code).
//
// Output reaches the outside world only when the program waits (a key read, a key poll, a
// delay), and at most about 30 times a second while it is busy.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ConsoleBackend.h"
#include "platform/Screen.h"

namespace kirvo {

// PC colour numbers.
enum PcColour : uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
  kBlink = 128,
};

// Scan codes of the extended keys the program reads.
namespace scan {
inline constexpr uint8_t kUp = 0x48, kDown = 0x50, kLeft = 0x4B, kRight = 0x4D, kHome = 0x47,
                         kEnd = 0x4F, kPgUp = 0x49, kPgDn = 0x51, kInsert = 0x52, kDelete = 0x53,
                         kF1 = 0x3B, kShiftTab = 0x0F, kCtrlLeft = 0x73, kCtrlRight = 0x74,
                         kCtrlPgUp = 0x84, kCtrlPgDn = 0x76, kCtrlUp = 0x8D, kCtrlDown = 0x91,
                         kAltS = 0x1F, kAltP = 0x19;
}  // namespace scan

namespace key {
inline constexpr uint8_t kEnter = 0x0D, kEsc = 0x1B, kBackspace = 0x08, kTab = 0x09,
                         kCtrlEnter = 0x0A, kSpace = 0x20, kCtrlC = 0x03;
}  // namespace key

struct TextWindow {
  int left = 1, top = 1, right = Screen::kColumns, bottom = Screen::kRows;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  friend bool operator==(const TextWindow&, const TextWindow&) = default;
};

class Console {
 public:
  explicit Console(ConsoleBackend& backend);

  // Everything a pop-up box must put back when it closes.
  struct Snapshot {
    Screen screen;
    TextWindow window;
    int column = 1, row = 1;  // absolute cursor position
    bool pendingWrap = false;
    uint8_t attr = 0x07;
  };

  // Text window, absolute 1-based corners; out-of-range or inverted corners are ignored.
  void SetWindow(int left, int top, int right, int bottom);
  void FullWindow() { SetWindow(1, 1, Screen::kColumns, Screen::kRows); }
  const TextWindow& Window() const { return window_; }

  void ClearWindow();                // blanks in the current attribute, cursor to 1,1
  void ClearToEndOfLine();           // from the cursor to the window's right edge
  void GotoXY(int column, int row);  // relative to the window; outside it is ignored
  int WhereX() const { return column_ - window_.left + 1; }
  int WhereY() const { return row_ - window_.top + 1; }

  void SetTextColour(uint8_t colour);  // 0..15, plus kBlink
  void SetBackground(uint8_t colour);  // 0..7
  void SetAttribute(uint8_t attr) { attr_ = attr; }
  uint8_t Attribute() const { return attr_; }

  // Writes code page 437 bytes. 7 rings the bell, 8 steps back, 10 moves down a line, 13 goes
  // to the window's left edge; every other byte is drawn as its glyph. Writing past the right
  // edge continues on the next row, and past the bottom scrolls the window up. The wrap is
  // taken only when the next glyph comes, so filling the last column (a box's right frame)
  // never scrolls by itself.
  void Write(std::string_view cp437);
  void WriteChar(uint8_t ch);
  // Every byte drawn as its glyph, the four the console acts on included, wrapping and
  // scrolling as Write does: for text that comes from outside the program (words, file lines,
  // names), which must neither ring nor move the cursor nor break a box.
  void WriteGlyphs(std::string_view cp437);
  void WriteGlyph(uint8_t ch) { PutGlyph(ch); }
  // The same for the letters of a word or of the alphabet: the cells are marked as letters,
  // which the display may draw as the characters a model's map gives them (SetLetterGlyphs).
  void WriteLetters(std::string_view cp437);
  void WriteLetter(uint8_t ch) { PutGlyph(ch, true); }
  // What letter cells are drawn as while a model with a character map is loaded; none: their
  // glyphs. The table must outlive its use.
  void SetLetterGlyphs(const LetterGlyphs* glyphs);
  void WriteLine(std::string_view cp437 = {});
  void WriteNumber(long long n);

  void Bell();
  void Delay(int milliseconds);
  void SetCursorVisible(bool visible);
  bool CursorVisible() const { return cursorVisible_; }

  uint8_t ReadKey();
  bool KeyPressed();
  // Reads one key and, when it was extended, its scan code too ("press any key").
  PcKey ReadFullKey();

  // See InterruptsAsKeys.
  void SetInterruptsAreKeys(bool on);
  // See ConsoleBackend::SetQuitGuard.
  void SetQuitGuard(QuitGuard* guard) { backend_.SetQuitGuard(guard); }
  bool InterruptsAreKeys() const { return interruptsAreKeys_; }

  Snapshot Save() const;
  void Restore(const Snapshot& s);

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  // Shows the screen now, whatever the frame rate (used before the program ends or suspends).
  void Flush();
  // Shows the screen when a frame is due (about 30 a second): for long work that neither
  // waits for a key nor polls for one, so that its progress is seen as it goes.
  void PresentIfDue() { MaybePresent(); }

 private:
  void PutGlyph(uint8_t ch, bool letter = false);
  void LineFeed();
  void ScrollUp();
  void MaybePresent();

  ConsoleBackend& backend_;
  Screen screen_;
  TextWindow window_;
  int column_ = 1, row_ = 1;
  bool pendingWrap_ = false;
  uint8_t attr_ = 0x07;
  bool cursorVisible_ = false;
  bool interruptsAreKeys_ = false;
  std::optional<PcKey> peeked_;
  std::optional<uint8_t> pendingScan_;
  std::chrono::steady_clock::time_point lastPresent_{};
};

// For as long as it lives, Ctrl+C and an interrupt signal reach the program as the key
// key::kCtrlC instead of ending it: a batch run stops at an interrupt as at any key. Nested
// guards put back what they found.
class InterruptsAsKeys {
 public:
  explicit InterruptsAsKeys(Console& console)
      : console_(console), before_(console.InterruptsAreKeys()) {
    console_.SetInterruptsAreKeys(true);
  }
  ~InterruptsAsKeys() { console_.SetInterruptsAreKeys(before_); }
  InterruptsAsKeys(const InterruptsAsKeys&) = delete;
  InterruptsAsKeys& operator=(const InterruptsAsKeys&) = delete;

 private:
  Console& console_;
  bool before_;
};

}  // namespace kirvo
