#pragma once
// The entries of TRACE.RAW: for every phonological rule that changed a word in its own turn,
// the word number and the rule number in decimal, each followed by one blank, with no line
// breaks. The Rule Trace reads them back.
#include <cstdint>
#include <vector>

#include "model/TextSource.h"

namespace kirvo {

struct TraceRawEntry {
  uint64_t word = 0;
  uint32_t rule = 0;
};

// The entries in file order. Numbers are separated by blanks, tabs and line ends; whatever is
// no number, or too big a one, reads as 0. A pair holding a 0 is dropped: it is an entry of an
// Interactive run, or the half pair at the end of the file. So is a rule number above
// ruleCount, which names no rule of the model.
std::vector<TraceRawEntry> ReadTraceRaw(TextSource& source, uint32_t ruleCount);

}  // namespace kirvo
