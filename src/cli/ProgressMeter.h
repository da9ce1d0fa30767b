#pragma once
// The progress of a long run on a terminal: a bar, words per second and the time left, on one
// line of stderr that is redrawn at most ten times a second and erased at the end. It shows
// only once the run has taken more than a second, and never when the stream is no terminal.
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace kirvo {

class ProgressMeter {
 public:
  // total: the entries of the list (0 when unknown: no bar, no time left).
  ProgressMeter(std::FILE* stream, uint64_t total);
  ~ProgressMeter() { Erase(); }
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;

  // Whether the stream is a terminal: otherwise nothing is ever shown.
  static bool WouldShow(std::FILE* stream);

  void Update(uint64_t done) {
    // The clock is asked only now and then, so that a fast run does not pay for it.
    if (!active_ || (++calls_ & 15u) != 0) return;
    Tick(done);
  }
  // The same, the clock asked every time: for callers that report seldom.
  void Reached(uint64_t done) {
    if (active_) Tick(done);
  }
  void Erase();

 private:
  using Clock = std::chrono::steady_clock;
  void Tick(uint64_t done);

  std::FILE* stream_;
  uint64_t total_;
  bool active_;
  bool shown_ = false;
  uint32_t calls_ = 0;
  Clock::time_point start_;
  Clock::time_point lastDrawn_;
};

}  // namespace kirvo
