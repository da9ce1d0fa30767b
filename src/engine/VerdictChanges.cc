/*
 * Compares the verdicts of a pair run with those the run before it left in GOOD.OUT and BAD.OUT,
 * and words the differences for CHANGES.OUT. ReadPrevious comes first; then the pairs follow in
 * list order, singly through Next and Judged or in parts through JudgedLines. Both old files are
 * read forward only, each with its own position, and a pair has to be the next line of one of
 * them. The first pair that is not sets mismatch_, which ends the comparison. SummaryLine and
 * FileText belong after the last pair, since Basis takes unread old lines as a changed list.
 */
#include "engine/VerdictChanges.h"

#include <algorithm>
#include <utility>

#include "engine/RunFiles.h"

namespace kirvo {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSeparator = " > ";
// Of an old file, read at once.
constexpr std::size_t kReadStep = std::size_t{1} << 16;

// A line as the run writes it, "etymon > reflex": words hold no blank, so the first " > "
// follows the etymon.
std::pair<std::string_view, std::string_view> PairOf(std::string_view line) {
  // Both halves are views into the line: in "a > b" the separator is at 1 and the reflex starts at
  // 4.
  const std::size_t separator = line.find(kSeparator);
  return {line.substr(0, separator), line.substr(separator + kSeparator.size())};
}

std::string Count(uint64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

// Makes at least n bytes available from at on, reading more of the file if needed; false when the
// file ends sooner. Reading can move the text in memory, so callers keep positions across this
// call, not views.
bool VerdictChanges::Lines::Have(std::size_t n) {
  while (text.size() - at < n && file) {
    const std::size_t had = text.size();
    const std::size_t step = std::max(kReadStep, n - (had - at));
    text.resize(had + step);
    const std::size_t got = file->Read(text.data() + had, step);
    text.resize(had + got);
    // A read of nothing is the end: without a file the loop stops, and later calls answer from the
    // text alone.
    if (got == 0) file.reset();
  }
  return text.size() - at >= n;
}

// Drops the bytes already passed, but only once they are over half of the text, so that long files
// stay cheap to read. Positions taken before the call no longer hold after it.
void VerdictChanges::Lines::Forget() {
  if (file && at > text.size() / 2) {
    text.erase(0, at);
    at = 0;
  }
}

// Passes over line ends only, so blank lines at the end do not count as pairs and asking again
// gives the same answer.
bool VerdictChanges::Lines::Ended() {
  for (;;) {
    if (text.find_first_not_of("\r\n", at) != std::string::npos) return false;
    at = text.size();
    if (!Have(1)) return true;
  }
}

// Where the next line that is not blank starts, or the end of the text when there is none. The
// position at stays put, so a failed comparison consumes nothing.
std::size_t VerdictChanges::Lines::NextLine() {
  std::size_t start = at;
  for (;;) {
    while (start < text.size() && (text[start] == '\r' || text[start] == '\n')) ++start;
    if (start < text.size() || !Have(start - at + 1)) return start;
  }
}

bool VerdictChanges::Lines::Continues(std::size_t from, std::string_view bytes) {
  return Have(from - at + bytes.size()) &&
         std::string_view(text).substr(from, bytes.size()) == bytes;
}

// The files are read back as the run wrote them: one "etymon > reflex" a line, so the next
// line is compared where it stands rather than searched for.
std::size_t VerdictChanges::Lines::EndOf(std::string_view etymon, std::string_view reflex) {
  const std::size_t start = NextLine();
  const std::size_t length = etymon.size() + kSeparator.size() + reflex.size();
  // The line and the byte after it, if the file has one.
  Have(start - at + length + 1);
  // The result of Have is not tested, because a last line without a line end is still whole; only
  // a text too short for the pair fails here.
  if (text.size() - start < length) return std::string::npos;
  const std::string_view line = std::string_view(text).substr(start, length);
  if (!line.starts_with(etymon) || line.substr(etymon.size(), kSeparator.size()) != kSeparator ||
      !line.ends_with(reflex))
    return std::string::npos;
  const std::size_t end = start + length;
  // Without this check "pater > father" would match the start of a line "pater > fathers".
  if (end < text.size() && text[end] != '\r' && text[end] != '\n') return std::string::npos;
  return end;
}

bool VerdictChanges::Lines::Take(std::string_view etymon, std::string_view reflex) {
  const std::size_t end = EndOf(etymon, reflex);
  if (end == std::string::npos) return false;
  // This stands before the line end, which the next NextLine skips.
  at = end;
  Forget();
  return true;
}

void VerdictChanges::ReadPrevious(std::string good, std::string bad) {
  previous_ = true;
  good_ = Lines{std::nullopt, std::move(good)};
  bad_ = Lines{std::nullopt, std::move(bad)};
}

void VerdictChanges::ReadPrevious(const Directory& directory) {
  FileResult<InputFile> good = directory.Open(RunFileName(RunFile::kGoodPairs));
  FileResult<InputFile> bad = directory.Open(RunFileName(RunFile::kBadPairs));
  // One file is enough to compare with; the other then counts as empty.
  if (!good && !bad) return;
  previous_ = true;
  good_ = Lines{};
  bad_ = Lines{};
  if (good) good_.file.emplace(std::move(*good));
  if (bad) bad_.file.emplace(std::move(*bad));
}

// The word in the encoding of the result files. A converted word lives in the slot, so two words
// in use together need two slots.
std::string_view VerdictChanges::Written(std::string_view cp437, std::string& slot) const {
  if (files_ == nullptr || !files_->Utf8()) return cp437;
  slot = files_->WordText(cp437);
  return slot;
}

EarlierVerdict VerdictChanges::Next(std::string_view etymon, std::string_view reflex) {
  if (!previous_ || mismatch_) return EarlierVerdict::kUnknown;
  return NextWritten(Written(etymon, etymonText_), Written(reflex, reflexText_));
}

EarlierVerdict VerdictChanges::NextWritten(std::string_view etymon, std::string_view reflex) {
  if (!previous_ || mismatch_) return EarlierVerdict::kUnknown;
  // GOOD.OUT is asked first, so a pair that is next in both files counts as right.
  if (good_.Take(etymon, reflex)) return EarlierVerdict::kRight;
  if (bad_.Take(etymon, reflex)) return EarlierVerdict::kWrong;
  mismatch_ = true;
  return EarlierVerdict::kUnknown;
}

void VerdictChanges::Judged(EarlierVerdict before, bool okay, std::string_view etymon,
                            std::string_view reflex, std::string_view derived) {
  // JudgedWritten tests the same; testing here spares the conversion of words whose verdict did
  // not change.
  if (before == EarlierVerdict::kUnknown || (before == EarlierVerdict::kRight) == okay) return;
  JudgedWritten(before, okay, Written(etymon, etymonText_), Written(reflex, reflexText_), derived);
}

void VerdictChanges::JudgedWritten(EarlierVerdict before, bool okay, std::string_view etymon,
                                   std::string_view reflex, std::string_view derived) {
  if (before == EarlierVerdict::kUnknown || (before == EarlierVerdict::kRight) == okay) return;
  ++(okay ? nowRight_ : nowWrong_);
  // The etymon and reflex may be views of the member slots, so the derived form gets its own.
  std::string derivedText;
  changes_.push_back({okay, std::string(etymon), std::string(reflex),
                      okay ? std::string() : std::string(Written(derived, derivedText))});
}

// Usually a run changes few verdicts: where the old files go on with exactly the part's lines,
// every pair of it is matched with its own line, and only a wrong pair after the part's last
// right one could instead match the next line of GOOD.OUT (which then stands past the part's
// lines); that is checked on its own.
bool VerdictChanges::TakeUnchanged(std::string_view good, std::string_view bad,
                                   const std::vector<bool>& okay) {
  const std::size_t goodAt = good.empty() ? good_.at : good_.NextLine();
  if (!good_.Continues(goodAt, good)) return false;
  const std::size_t badAt = bad.empty() ? bad_.at : bad_.NextLine();
  if (!bad_.Continues(badAt, bad)) return false;
  const std::size_t goodWas = good_.at;
  // Moved ahead for now, so that EndOf below looks at the line after the part's; a failure puts it
  // back for the comparison pair by pair.
  good_.at = goodAt + good.size();
  const auto lastRight = std::find(okay.rbegin(), okay.rend(), true);
  // For right, wrong, right, wrong, wrong this is 2; with no right pair it is the whole part.
  std::size_t wrongAfter = static_cast<std::size_t>(lastRight - okay.rbegin());
  // The lines of those wrong pairs are the last of the part's BAD.OUT lines.
  std::string_view lines = bad;
  // Goes backwards, each turn cutting off one line: "a > b" and "c > d" give "c > d" first. This
  // needs CR LF after every line of the part.
  for (; wrongAfter > 0; --wrongAfter) {
    lines.remove_suffix(kLineEnd.size());
    const std::size_t lineStart = lines.rfind(kLineEnd);
    const std::string_view line =
        lines.substr(lineStart == std::string_view::npos ? 0 : lineStart + kLineEnd.size());
    const auto [etymon, reflex] = PairOf(line);
    if (good_.EndOf(etymon, reflex) != std::string::npos) {
      good_.at = goodWas;
      return false;
    }
    lines.remove_suffix(line.size());
  }
  bad_.at = badAt + bad.size();
  good_.Forget();
  bad_.Forget();
  return true;
}

void VerdictChanges::JudgedLines(std::string_view good, std::string_view bad,
                                 const std::vector<bool>& okay,
                                 const std::vector<std::string>& wrongForms) {
  // From here on the pairs are matched one at a time, for a part with a changed verdict or a
  // changed list.
  if (!Comparing() || TakeUnchanged(good, bad, okay)) return;
  std::size_t wrong = 0;
  for (bool right : okay) {
    // The flags put the two texts back into list order: right, wrong, right takes a line of good,
    // one of bad, then the next of good.
    std::string_view& lines = right ? good : bad;
    const std::size_t end = std::min(lines.find(kLineEnd), lines.size());
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(std::min(lines.size(), end + kLineEnd.size()));
    const auto [etymon, reflex] = PairOf(line);
    const EarlierVerdict before = NextWritten(etymon, reflex);
    // The lines are already as the files have them; the derived form is not, and JudgedWritten
    // converts it.
    JudgedWritten(before, right, etymon, reflex, right ? std::string_view() : wrongForms[wrong]);
    if (!right) ++wrong;
  }
}

ChangesBasis VerdictChanges::Basis() const {
  if (!previous_) return ChangesBasis::kFirstRun;
  // Lines left over in either file mean that the earlier list held more pairs.
  if (mismatch_ || !good_.Ended() || !bad_.Ended()) return ChangesBasis::kPairsChanged;
  return ChangesBasis::kCompared;
}

std::string VerdictChanges::SummaryLine() const {
  switch (Basis()) {
    case ChangesBasis::kFirstRun:
      return WithRunFileName("No run before this one to compare with; see ", RunFile::kChanges,
                             " next time.");
    case ChangesBasis::kPairsChanged:
      return "The pairs are not those of the last run: no changes to compare.";
    case ChangesBasis::kCompared:
      break;
  }
  // With 1 and 3 this reads "1 pair now right, 3 now wrong since the last run; see CHANGES.OUT".
  return Count(nowRight_, "pair now right, ", "pairs now right, ") +
         WithRunFileName(Count(nowWrong_, "now wrong", "now wrong") + " since the last run; see ",
                         RunFile::kChanges, "");
}

std::string VerdictChanges::FileText() const {
  std::string text = SummaryLine();
  text += kLineEnd;
  if (Basis() != ChangesBasis::kCompared) return text;
  for (bool okay : {true, false}) {
    // JudgedWritten raises a count with each change it stores, so a zero means a heading with
    // nothing under it.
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
