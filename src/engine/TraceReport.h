#pragma once
// The join behind the Rule Trace: TRACE.RAW's entries, the rules' names and flags and the
// etymons of the batch run's word list, made into the text of TRACE.RUL. Nothing here reads
// a file or draws; the Rule Trace screen does both around it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TraceRaw.h"
#include "platform/BoundedString.h"

namespace kirvo {

inline constexpr std::size_t kTraceNameLength = 20;
inline constexpr std::size_t kTraceEtymonLength = 30;

// Rule k of the trace is rule number k of the model: its name and whether the last run
// changed a word with it.
struct TraceRule {
  bool affected = false;
  BoundedString<kTraceNameLength> name;
};

// The etymons a trace names, kept by their entry number in the word list. Only those are
// kept, so a long list costs no memory.
class TracedEtymons {
 public:
  explicit TracedEtymons(std::span<const TraceRawEntry> entries);
  // Entries of the list, offered in list order; the etymon of a wanted number is kept.
  void Offer(uint64_t number, std::string_view etymon);
  // The etymon of an entry number; nullptr when the list held no such entry.
  const BoundedString<kTraceEtymonLength>* Find(uint64_t number) const;

 private:
  std::vector<uint64_t> wanted_;  // sorted, each once
  std::vector<BoundedString<kTraceEtymonLength>> etymons_;
  std::size_t found_ = 0;
};

// TRACE.RUL: every affected rule in rule order, the etymons it changed in the order TRACE.RAW
// names them (each followed by a blank, "...NO WORDS!" when none), CR LF line ends. Entries
// that name no etymon of the list are skipped.
std::string TraceReportText(std::span<const TraceRule> rules,
                            std::span<const TraceRawEntry> entries, const TracedEtymons& etymons);

}  // namespace kirvo
