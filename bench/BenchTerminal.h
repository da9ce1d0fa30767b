#pragma once
// What the benchmarks derive against: a terminal nobody looks at, with a key always ready for
// any caution that waits, and a sink that only counts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/DerivationSink.h"
#include "platform/SpaceBarBackend.h"

namespace kirvo::bench {

using NoTerminal = SpaceBarBackend;

class CountingSink : public DerivationSink {
 public:
  void ResultLine(std::string_view line) override { bytes += line.size(); }
  void TraceEntry(int, uint32_t) override { ++entries; }
  std::size_t bytes = 0, entries = 0;
};

}  // namespace kirvo::bench
