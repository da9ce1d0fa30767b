/*
 * Draws into a screen held in memory, which the backend is given only by Flush; key waits, delays
 * and polls that find a frame due call it. Text goes through PutGlyph, which with LineFeed and
 * ScrollUp stays inside window_, while column_ and row_ hold absolute screen positions. Keys pass
 * through two one-item stores: peeked_ for a key found by polling, pendingScan_ for the second
 * half of an extended key.
 */
#include "platform/Console.h"

#include <algorithm>
#include <string>

namespace kirvo {

namespace {
constexpr auto kFrameInterval = std::chrono::milliseconds(33);
}

Console::Console(ConsoleBackend& backend) : backend_(backend) {
  screen_.Fill(Cell{' ', attr_});
}

void Console::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > Screen::kColumns || bottom > Screen::kRows || left > right ||
      top > bottom) {
    return;
  }
  window_ = {left, top, right, bottom};
  column_ = left;
  row_ = top;
  pendingWrap_ = false;
}

void Console::ClearWindow() {
  for (int r = window_.top; r <= window_.bottom; ++r)
    for (int c = window_.left; c <= window_.right; ++c) screen_.At(c, r) = Cell{' ', attr_};
  column_ = window_.left;
  row_ = window_.top;
  pendingWrap_ = false;
}

void Console::ClearToEndOfLine() {
  for (int c = column_; c <= window_.right; ++c) screen_.At(c, row_) = Cell{' ', attr_};
}

void Console::GotoXY(int column, int row) {
  // Window coordinates start at 1, hence the - 1: column 3 in a window whose left edge is 10 is
  // screen column 12.
  int c = window_.left + column - 1;
  int r = window_.top + row - 1;
  if (column < 1 || row < 1 || c > window_.right || r > window_.bottom) return;
  column_ = c;
  row_ = r;
  pendingWrap_ = false;
}

void Console::SetTextColour(uint8_t colour) {
  // Keeps background bits 4 to 6 and replaces the rest, so blinking ends unless kBlink is passed
  // again: 0x17 with colour 14 gives 0x1E.
  attr_ = static_cast<uint8_t>((attr_ & 0x70) | (colour & 0x0F) | (colour & kBlink));
}

void Console::SetBackground(uint8_t colour) {
  attr_ = static_cast<uint8_t>((attr_ & 0x8F) | ((colour & 0x07) << 4));
}

void Console::ScrollUp() {
  // A window row is a run of adjacent cells, so each row moves as one block: batch runs
  // scroll their list window once per word.
  const int width = window_.Width();
  // Goes from the top down so that each row is copied up before it is itself overwritten.
  for (int r = window_.top; r < window_.bottom; ++r)
    std::copy_n(&screen_.At(window_.left, r + 1), width, &screen_.At(window_.left, r));
  std::fill_n(&screen_.At(window_.left, window_.bottom), width, Cell{' ', attr_});
}

void Console::LineFeed() {
  pendingWrap_ = false;
  if (row_ < window_.bottom) {
    ++row_;
  } else {
    ScrollUp();
  }
}

void Console::PutGlyph(uint8_t ch, bool letter) {
  // Takes the wrap left owing by a glyph in the last column; on the bottom row this is where the
  // window scrolls.
  if (pendingWrap_) {
    column_ = window_.left;
    LineFeed();
  }
  screen_.At(column_, row_) = Cell{ch, attr_, letter};
  if (column_ < window_.right) {
    ++column_;
  } else {
    pendingWrap_ = true;
  }
}

void Console::WriteChar(uint8_t ch) {
  switch (ch) {
    case 7:
      Bell();
      break;
    case 8:
      pendingWrap_ = false;
      if (column_ > window_.left) --column_;
      break;
    case 10:
      LineFeed();
      break;
    case 13:
      pendingWrap_ = false;
      column_ = window_.left;
      break;
    default:
      PutGlyph(ch);
  }
}

void Console::Write(std::string_view cp437) {
  for (char c : cp437) WriteChar(static_cast<uint8_t>(c));
}

void Console::WriteGlyphs(std::string_view cp437) {
  for (char c : cp437) PutGlyph(static_cast<uint8_t>(c));
}

void Console::WriteLetters(std::string_view cp437) {
  for (char c : cp437) PutGlyph(static_cast<uint8_t>(c), true);
}

void Console::SetLetterGlyphs(const LetterGlyphs* glyphs) {
  backend_.SetLetterGlyphs(glyphs);
}

void Console::WriteLine(std::string_view cp437) {
  Write(cp437);
  // A line feed keeps the column, so the 13 is what brings the cursor back to the left edge.
  WriteChar(13);
  WriteChar(10);
}

void Console::WriteNumber(long long n) {
  Write(std::to_string(n));
}

void Console::Bell() {
  backend_.Bell();
}

void Console::Delay(int milliseconds) {
  Flush();
  backend_.Sleep(milliseconds);
}

void Console::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
}

void Console::Flush() {
  backend_.Present(screen_, CursorState{column_, row_, cursorVisible_});
  lastPresent_ = std::chrono::steady_clock::now();
}

void Console::MaybePresent() {
  auto now = std::chrono::steady_clock::now();
  if (now - lastPresent_ >= kFrameInterval) Flush();
}

uint8_t Console::ReadKey() {
  // The scan code owed from the last read goes out before any new key: Up reads as 0, then 0x48.
  if (pendingScan_) {
    uint8_t s = *pendingScan_;
    pendingScan_.reset();
    return s;
  }
  PcKey k;
  if (peeked_) {
    k = *peeked_;
    peeked_.reset();
  } else {
    // The screen is brought up to date only when the read may block; a key already peeked is
    // returned without drawing.
    Flush();
    k = backend_.WaitKey();
  }
  if (k.ch == 0) pendingScan_ = k.scan;
  return k.ch;
}

PcKey Console::ReadFullKey() {
  PcKey k;
  k.ch = ReadKey();
  if (k.ch == 0) k.scan = ReadKey();
  return k;
}

bool Console::KeyPressed() {
  // Polling again here would overwrite the key in peeked_ and lose it.
  if (pendingScan_ || peeked_) return true;
  MaybePresent();
  peeked_ = backend_.PollKey();
  return peeked_.has_value();
}

void Console::SetInterruptsAreKeys(bool on) {
  interruptsAreKeys_ = on;
  backend_.SetInterruptsAreKeys(on);
}

Console::Snapshot Console::Save() const {
  return Snapshot{screen_, window_, column_, row_, pendingWrap_, attr_};
}

// Cursor visibility, the interrupt setting and keys already read stay as they are, and the
// restored screen shows only at the next Flush.
void Console::Restore(const Snapshot& s) {
  screen_ = s.screen;
  window_ = s.window;
  column_ = s.column;
  row_ = s.row;
  pendingWrap_ = s.pendingWrap;
  attr_ = s.attr;
}

}  // namespace kirvo
