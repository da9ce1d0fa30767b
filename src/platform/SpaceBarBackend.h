#pragma once
// A backend that shows nothing and answers every key read with a space, counting them: for
// fuzzers, benchmarks and tests that must never stop at a "press any key". It allocates
// nothing. No key is ever waiting for a poll, so batch runs are never interrupted.
#include "platform/ConsoleBackend.h"

namespace kirvo {

class SpaceBarBackend : public ConsoleBackend {
 public:
  void Present(const Screen&, const CursorState&) override {}
  PcKey WaitKey() override {
    ++waits;
    return PcKey{' ', 0};
  }
  std::optional<PcKey> PollKey() override { return std::nullopt; }
  void Sleep(int) override {}
  void Bell() override {}

  long waits = 0;  // keys asked for
};

}  // namespace kirvo
