/*
 * Turns the text of a trace into pairs of word and rule number, read token by token. A faulty
 * token still counts as one number, so the pairs after it stay in step.
 */
#include "engine/TraceRaw.h"

#include <limits>

namespace kirvo {

namespace {

bool IsSeparator(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The next number, 0 when the text there is none; false at the end of the text.
bool NextNumber(TextSource& source, uint64_t& number) {
  while (IsSeparator(source.Peek())) source.Get();
  if (source.AtEnd()) return false;
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  uint64_t n = 0;
  bool valid = true;
  for (int c = source.Peek(); c >= 0 && !IsSeparator(c); c = source.Peek()) {
    source.Get();
    // The rest of a bad token is still consumed: "12x 7" reads as 0 and 7.
    if (!valid) continue;
    if (c < '0' || c > '9') {
      valid = false;
    } else if (n > (kMax - static_cast<uint64_t>(c - '0')) / 10) {
      valid = false;
    } else {
      n = n * 10 + static_cast<uint64_t>(c - '0');
    }
  }
  number = valid ? n : 0;
  return true;
}

}  // namespace

std::vector<TraceRawEntry> ReadTraceRaw(TextSource& source, uint32_t ruleCount) {
  std::vector<TraceRawEntry> entries;
  uint64_t word = 0, rule = 0;
  while (NextNumber(source, word)) {
    if (!NextNumber(source, rule)) break;
    if (word == 0 || rule == 0 || rule > ruleCount) continue;
    entries.push_back(TraceRawEntry{word, static_cast<uint32_t>(rule)});
  }
  return entries;
}

}  // namespace kirvo
