#include "engine/VerdictChanges.h"

#include <optional>

namespace kirvo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSeparator = " > ";
constexpr std::size_t kMostBytesRead = std::size_t{1} << 31;

std::string Count(uint64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string VerdictChanges::Key(std::string_view etymon, std::string_view reflex) {
  std::string key(etymon);
  key += '\0';
  key += reflex;
  return key;
}

void VerdictChanges::ReadFile(std::string_view text, bool okay) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // Words hold no blanks: the first " > " ends the etymon.
    const std::size_t at = line.find(kSeparator);
    std::string_view etymon = line.substr(0, at);
    std::string_view reflex =
        at == std::string_view::npos ? std::string_view{} : line.substr(at + kSeparator.size());
    Known& k = known_[Key(etymon, reflex)];
    k.okay = okay;
    ++k.before;
    ++oldPairs_;
  }
}

void VerdictChanges::ReadPrevious(std::string_view good, std::string_view bad) {
  previous_ = true;
  ReadFile(good, true);
  ReadFile(bad, false);
}

void VerdictChanges::ReadPrevious(Directory& directory) {
  auto good = directory.ReadAll("GOOD.OUT", kMostBytesRead);
  auto bad = directory.ReadAll("BAD.OUT", kMostBytesRead);
  if (!good && !bad) return;
  ReadPrevious(good ? std::string_view(*good) : std::string_view{},
               bad ? std::string_view(*bad) : std::string_view{});
}

void VerdictChanges::Pair(std::string_view etymon, std::string_view reflex, bool okay,
                          std::string_view derived) {
  ++newPairs_;
  if (!previous_ || unknownPair_) return;
  auto it = known_.find(Key(etymon, reflex));
  if (it == known_.end() || it->second.now == it->second.before) {
    unknownPair_ = true;
    return;
  }
  Known& k = it->second;
  ++k.now;
  if (k.okay == okay) return;
  ++(okay ? nowRight_ : nowWrong_);
  changes_.push_back({okay, std::string(etymon), std::string(reflex),
                      okay ? std::string() : std::string(derived)});
}

ChangesBasis VerdictChanges::Basis() const {
  if (!previous_) return ChangesBasis::kFirstRun;
  if (unknownPair_ || newPairs_ != oldPairs_) return ChangesBasis::kPairsChanged;
  return ChangesBasis::kCompared;
}

std::string VerdictChanges::SummaryLine() const {
  switch (Basis()) {
    case ChangesBasis::kFirstRun:
      return "No run before this one to compare with; see CHANGES.OUT next time.";
    case ChangesBasis::kPairsChanged:
      return "The pairs are not those of the last run: no changes to compare.";
    case ChangesBasis::kCompared:
      break;
  }
  return Count(nowRight_, "pair now right, ", "pairs now right, ") +
         Count(nowWrong_, "now wrong", "now wrong") + " since the last run; see CHANGES.OUT";
}

std::string VerdictChanges::FileText() const {
  std::string text = SummaryLine();
  text += kLineEnd;
  if (Basis() != ChangesBasis::kCompared) return text;
  for (bool okay : {true, false}) {
    const uint64_t n = okay ? nowRight_ : nowWrong_;
    if (n == 0) continue;
    text += kLineEnd;
    text += okay ? "NOW RIGHT" : "NOW WRONG, with the form derived";
    text += kLineEnd;
    for (const Change& c : changes_) {
      if (c.nowOkay != okay) continue;
      text += c.etymon;
      text += kSeparator;
      text += c.reflex;
      if (!okay) {
        text += "   derived: ";
        text += c.derived;
      }
      text += kLineEnd;
    }
  }
  return text;
}

}  // namespace kirvo
