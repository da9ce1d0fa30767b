/*
 * Draws a status line that overwrites itself on a terminal. Update and Reached pass the running
 * count to Tick, which asks the steady clock whether a redraw is due, and Erase wipes the line.
 * Both work through shown_, which a drawing sets and a wipe clears, so a meter that drew nothing
 * has nothing to wipe.
 */
#include "cli/ProgressMeter.h"

#include <string>

#include "platform/PathKinds.h"

namespace kirvo {

namespace {

constexpr int kBarWidth = 30;

}  // namespace

bool ProgressMeter::WouldShow(std::FILE* stream) {
  return IsTerminal(stream);
}

ProgressMeter::ProgressMeter(std::FILE* stream, uint64_t total)
    : stream_(stream), total_(total), active_(WouldShow(stream)), start_(Clock::now()) {}

void ProgressMeter::Tick(uint64_t done) {
  const Clock::time_point now = Clock::now();
  if (now - start_ < std::chrono::seconds(1)) return;
  // lastDrawn_ means something only after a drawing, hence the test of shown_ first.
  if (shown_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
  lastDrawn_ = now;
  shown_ = true;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
  std::string line = "\r";
  if (total_ > 0) {
    const double fraction =
        done >= total_ ? 1.0 : static_cast<double>(done) / static_cast<double>(total_);
    // Rounded down: 45 of 60 entries give 0.75 * 30 = 22 marks, 8 dots and 75%.
    const int filled = static_cast<int>(fraction * kBarWidth);
    line += '[';
    line.append(static_cast<std::size_t>(filled), '#');
    line.append(static_cast<std::size_t>(kBarWidth - filled), '.');
    line += "] ";
    line += std::to_string(static_cast<int>(fraction * 100)) + "%  ";
  }
  line += std::to_string(static_cast<uint64_t>(rate)) + " words/s";
  // A rate of 0 would divide by zero. The added 1 keeps the figure from reading 0: 100 words left
  // at 30 a second show 4 s.
  if (total_ > 0 && rate > 0 && done < total_)
    line += "  " +
            std::to_string(static_cast<uint64_t>(static_cast<double>(total_ - done) / rate) + 1) +
            " s left";
  // Clears what a longer earlier line left behind.
  line += "\x1b[K";
  std::fputs(line.c_str(), stream_);
  std::fflush(stream_);
}

void ProgressMeter::Erase() {
  if (!shown_) return;
  std::fputs("\r\x1b[K", stream_);
  std::fflush(stream_);
  shown_ = false;
}

}  // namespace kirvo
