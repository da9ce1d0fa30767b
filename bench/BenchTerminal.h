#pragma once
// What the benchmarks derive against: a terminal nobody looks at, with a key always ready for
// any caution that waits, and a sink that only counts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/DerivationSink.h"
#include "platform/ConsoleBackend.h"

namespace kirvo::bench {

class NoTerminal : public ConsoleBackend {
 public:
  void Present(const Screen&, const CursorState&) override {}
  PcKey WaitKey() override {
    ++waits;
    return PcKey{' ', 0};
  }
  std::optional<PcKey> PollKey() override { return std::nullopt; }
  void Sleep(int) override {}
  void Bell() override {}
  long waits = 0;
};

class CountingSink : public DerivationSink {
 public:
  void ResultLine(std::string_view line) override { bytes += line.size(); }
  void TraceEntry(int, uint32_t) override { ++entries; }
  std::size_t bytes = 0, entries = 0;
};

}  // namespace kirvo::bench
