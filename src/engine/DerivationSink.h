#pragma once
// Where a derivation sends what belongs in files: the lines of the singleton result file and
// the entries of the rule trace. The run driver connects them to SINGLE.OUT and TRACE.RAW;
// tests and benchmarks collect or drop them.
#include <cstdint>
#include <string_view>

namespace kirvo {

class DerivationSink {
 public:
  virtual ~DerivationSink() = default;
  // One line of the singleton result file, code page 437, without its line end. The view is
  // valid only during the call.
  virtual void ResultLine(std::string_view line) = 0;
  // A phonological rule changed the word in its own turn. TRACE.RAW holds this as the two
  // numbers in decimal, each followed by one blank, with no line breaks.
  virtual void TraceEntry(int wordNumber, uint32_t ruleNumber) = 0;
};

}  // namespace kirvo
