/*
 * Joins trace entries with rules and etymons into the report text. The wanted word numbers are
 * collected from the entries first, then the word list is offered in order to fill in their
 * etymons, and the report looks them up after that.
 */
#include "engine/TraceReport.h"

#include <algorithm>

namespace kirvo {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

TracedEtymons::TracedEtymons(std::span<const TraceRawEntry> entries) {
  wanted_.reserve(entries.size());
  for (const TraceRawEntry& e : entries) wanted_.push_back(e.word);
  std::sort(wanted_.begin(), wanted_.end());
  wanted_.erase(std::unique(wanted_.begin(), wanted_.end()), wanted_.end());
  etymons_.resize(wanted_.size());
}

// found_ is both the count of etymons kept and the index of the next wanted number, so one
// comparison per entry is enough while numbers come in ascending order. With 3 and 7 wanted, 7 is
// kept only after 3 has been.
void TracedEtymons::Offer(uint64_t number, std::string_view etymon) {
  if (found_ < wanted_.size() && wanted_[found_] == number) etymons_[found_++] = etymon;
}

// Searches only the first found_ numbers, as the slots behind them hold no etymon yet.
const BoundedString<kTraceEtymonLength>* TracedEtymons::Find(uint64_t number) const {
  const auto end = wanted_.begin() + static_cast<std::ptrdiff_t>(found_);
  const auto at = std::lower_bound(wanted_.begin(), end, number);
  if (at == end || *at != number) return nullptr;
  return &etymons_[static_cast<std::size_t>(at - wanted_.begin())];
}

std::string TraceReportText(std::span<const TraceRule> rules,
                            std::span<const TraceRawEntry> entries, const TracedEtymons& etymons) {
  std::vector<std::vector<const BoundedString<kTraceEtymonLength>*>> words(rules.size());
  for (const TraceRawEntry& e : entries) {
    if (e.rule == 0 || e.rule > rules.size()) continue;
    if (const auto* etymon = etymons.Find(e.word)) words[e.rule - 1].push_back(etymon);
  }
  std::string out;
  for (std::size_t r = 0; r < rules.size(); ++r) {
    if (!rules[r].affected) continue;
    out += "RULE \"";
    out += rules[r].name.view();
    out += "\" AFFECTED...";
    out += kLineEnd;
    out += "   ";
    if (words[r].empty()) out += "...NO WORDS!";
    for (const auto* etymon : words[r]) {
      out += etymon->view();
      out += ' ';
    }
    out += kLineEnd;
    out += kLineEnd;
  }
  return out;
}

}  // namespace kirvo
