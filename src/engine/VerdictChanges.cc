#include "engine/VerdictChanges.h"

namespace kirvo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSeparator = " > ";
constexpr std::size_t kMostBytesRead = std::size_t{1} << 31;

std::string Count(uint64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

bool VerdictChanges::Lines::Ended() const {
  return text.find_first_not_of("\r\n", at) == std::string::npos;
}

// The files are read back as the run wrote them: one "etymon > reflex" a line, so the next
// line is compared where it stands rather than searched for.
bool VerdictChanges::Lines::Take(std::string_view etymon, std::string_view reflex) {
  std::size_t start = at;
  while (start < text.size() && (text[start] == '\r' || text[start] == '\n')) ++start;
  const std::size_t length = etymon.size() + kSeparator.size() + reflex.size();
  if (text.size() - start < length) return false;
  const std::string_view line = std::string_view(text).substr(start, length);
  if (!line.starts_with(etymon) || line.substr(etymon.size(), kSeparator.size()) != kSeparator ||
      !line.ends_with(reflex))
    return false;
  const std::size_t end = start + length;
  if (end < text.size() && text[end] != '\r' && text[end] != '\n') return false;
  at = end;
  return true;
}

void VerdictChanges::ReadPrevious(std::string good, std::string bad) {
  previous_ = true;
  good_ = Lines{std::move(good)};
  bad_ = Lines{std::move(bad)};
}

void VerdictChanges::ReadPrevious(const Directory& directory) {
  auto good = directory.ReadAll("GOOD.OUT", kMostBytesRead);
  auto bad = directory.ReadAll("BAD.OUT", kMostBytesRead);
  if (!good && !bad) return;
  ReadPrevious(good ? std::move(*good) : std::string(), bad ? std::move(*bad) : std::string());
}

std::string_view VerdictChanges::Written(std::string_view cp437, std::string& slot) const {
  if (files_ == nullptr || !files_->Utf8()) return cp437;
  slot = files_->WordText(cp437);
  return slot;
}

EarlierVerdict VerdictChanges::Next(std::string_view etymon, std::string_view reflex) {
  if (!previous_ || mismatch_) return EarlierVerdict::kUnknown;
  etymon = Written(etymon, etymonText_);
  reflex = Written(reflex, reflexText_);
  if (good_.Take(etymon, reflex)) return EarlierVerdict::kRight;
  if (bad_.Take(etymon, reflex)) return EarlierVerdict::kWrong;
  mismatch_ = true;
  return EarlierVerdict::kUnknown;
}

void VerdictChanges::Judged(EarlierVerdict before, bool okay, std::string_view etymon,
                            std::string_view reflex, std::string_view derived) {
  if (before == EarlierVerdict::kUnknown || (before == EarlierVerdict::kRight) == okay) return;
  ++(okay ? nowRight_ : nowWrong_);
  std::string derivedText;
  changes_.push_back({okay, std::string(Written(etymon, etymonText_)),
                      std::string(Written(reflex, reflexText_)),
                      okay ? std::string() : std::string(Written(derived, derivedText))});
}

ChangesBasis VerdictChanges::Basis() const {
  if (!previous_) return ChangesBasis::kFirstRun;
  if (mismatch_ || !good_.Ended() || !bad_.Ended()) return ChangesBasis::kPairsChanged;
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
    if ((okay ? nowRight_ : nowWrong_) == 0) continue;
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
