/*
 * Derives one word from its etymon by interpreting the rules' token lists directly on segments of
 * 0/1 feature values. Derive encodes the letters, runs the orthographic rules, then the
 * phonological ones in list order, following each that changed the word with a pass over part of
 * the persistent list. A rule tries each focus from the word's end to its start: TestDistributor
 * decides there and CHNGER edits word_. snapshot_ holds the word to compare with, so it must be
 * renewed after a change, or the next rule would be credited with it. Segments and features count
 * from 1.
 */
#include "LiteralEvaluator.h"

#include <algorithm>

#include "model/TokenCodes.h"

namespace kirvo::testing {

namespace {

bool IsSignCode(uint8_t c) {
  return c == code::kPlus || c == code::kMinus;
}
// A feature's code is its number plus 30, so 31 is feature 1 and 53 is feature 23. Codes 28 and 29
// pass too: 28 stands for all features at once in vartes and varcha, 29 counts any segment in
// countes.
bool InFeatureRange(uint8_t c) {
  return c >= 28 && c <= 53;
}
// Offsets are stored with 60 added: 61 is 1, 60 is 0 and 59 wraps round to -1.
int Signed(uint8_t c) {
  return static_cast<int8_t>(static_cast<uint8_t>(c - 60));
}

// Doesn't test for the end of the list, so the caller must have made sure of the node first, for a
// line's operands by calling Whole.
uint8_t Take(const TokenNode*& t) {
  uint8_t c = t->code;
  t = t->next;
  return c;
}

// Whether the list still holds every operand of a line of this glosstype.
bool Whole(const TokenNode* t, uint8_t glosstype) {
  auto one = [&] {
    if (t == nullptr) return false;
    t = t->next;
    return true;
  };
  auto location = [&] {
    if (t == nullptr) return false;
    uint8_t type = Take(t);
    for (int i = 0; i < (type == 75 ? 2 : 1); ++i)
      if (!one()) return false;
    return true;
  };
  switch (glosstype) {
    case 111:
      do {
        if (!one() || !one() || !location()) return false;
      } while (t != nullptr && IsSignCode(t->code));
      return true;
    case 112:
      return one() && location() && one() && one() && location();
    case 113:
      return one() && one() && location() && location() && one() && one();
    case 114:
      return one() && one() && one();
    case 115:
      return one() && location();
    case 116:
      return location();
    case 117:
      return location() && location();
  }
  return false;
}

// Keeps the reading in step when an insertion is refused: without it the location's codes would be
// read as the next line's label and glosstype.
void SkipLocation(const TokenNode*& t) {
  uint8_t type = Take(t);
  for (int i = 0; i < (type == 75 ? 2 : 1); ++i) Take(t);
}

}  // namespace

// ---- Word coding

uint8_t LiteralEvaluator::ValueChar(int f, int k) const {
  const auto& row = alphabet_.FeatureValues[f];
  return static_cast<std::size_t>(k) <= row.size() ? static_cast<uint8_t>(row[k - 1]) : ' ';
}

int LiteralEvaluator::LetterIndex(uint8_t ch) const {
  for (int k = 1; k <= alphabet_.LetterCount(); ++k)
    if (static_cast<uint8_t>(alphabet_.LetterString[k - 1]) == ch) return k;
  return 0;
}

void LiteralEvaluator::Encode(std::string_view text) {
  word_ = LiteralWord{};
  word_.length = static_cast<int>(std::min<std::size_t>(text.size(), 30));
  for (int p = 1; p <= word_.length; ++p) {
    LiteralSegment& s = word_.segments[p];
    s[-1] = 1;
    s[0] = 0;
    int k = LetterIndex(static_cast<uint8_t>(text[p - 1]));
    if (k == 0) {
      messages_.CharacterNotInAlphabet(static_cast<uint8_t>(text[p - 1]));
      continue;
    }
    for (int f = 1; f <= alphabet_.featmax; ++f) {
      uint8_t c = ValueChar(f, k);
      s[f] = (c == '+' || c == '#') ? 1 : 0;
    }
  }
}

void LiteralEvaluator::Render(std::string& letters, std::string& marks,
                              std::string& deviation) const {
  letters.clear();
  marks.clear();
  deviation.clear();
  const int n = alphabet_.LetterCount();
  for (int p = 1; p <= word_.length; ++p) {
    const LiteralSegment& s = word_.segments[p];
    // Groups are parted by one slash, and segments without a deviation add no second one: -HIGH,
    // nothing, +NASA gives -high/+nasa. The text thus doesn't tell which segment deviates; marks
    // does, with one character for each segment.
    if (!deviation.empty() && deviation.back() != '/') deviation += '/';
    int found = 0;
    for (int k = 1; k <= n && found == 0; ++k) {
      bool fits = true;
      for (int f = 1; f <= alphabet_.featmax; ++f) {
        uint8_t c = ValueChar(f, k);
        // # and = are values the letter insists on; + and - may differ from the segment and are
        // then reported as deviations. The first letter that fits is taken, so the alphabet's
        // order decides between several.
        if ((c == '#' && s[f] != 1) || (c == '=' && s[f] != 0)) fits = false;
      }
      if (fits) found = k;
    }
    letters += found ? alphabet_.LetterString[found - 1] : '?';
    const int k = found ? found : n;
    std::string group;
    for (int f = 1; k >= 1 && f <= alphabet_.featmax; ++f) {
      uint8_t c = ValueChar(f, k);
      std::string name(alphabet_.FeatureName(f).view().substr(0, 4));
      if ((c == '#' || c == '+') && s[f] == 0) group += "-" + name;
      if ((c == '=' || c == '-') && s[f] == 1) group += "+" + name;
    }
    marks += group.empty() ? ' ' : '^';
    deviation += group;
  }
  while (!deviation.empty() && deviation.back() == '/') deviation.pop_back();
  for (char& c : deviation)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

// ---- Condition tests

uint8_t LiteralEvaluator::Value(int p, uint8_t featureCode) const {
  if (!InFeatureRange(featureCode)) return 0;
  return word_.segments[p][featureCode - 30];
}

// Reads one location and leaves t behind it. A result outside 1 to length, such as 0 or length + 1
// from a search without a match, means there is no such segment, so callers test it with Inside
// before using it.
int LiteralEvaluator::findloc(const TokenNode*& t, int focus, bool leftward) {
  const int length = word_.length;
  uint8_t type = Take(t);
  if (type == 73) {
    // 1 is the first segment; 0 and below count from the end, so in a word of 5, -1 gives 5 and 0
    // gives 6, just past it.
    int n = Signed(Take(t));
    return n >= 1 ? n : length + 1 + n;
  }
  if (type == 74) return focus + Signed(Take(t));
  if (type == 75) {
    uint8_t sign = Take(t);
    uint8_t feature = Take(t);
    if (!IsSignCode(sign)) {
      messages_.SearchSign(sign);
      return 0;
    }
    uint8_t want = sign == 121 ? 1 : 0;
    if (leftward) {
      int p = focus - 1;
      while (p > 0 && !(p <= length && Value(p, feature) == want)) --p;
      return p;
    }
    int p = focus + 1;
    while (p <= length && Value(p, feature) != want) ++p;
    return p;
  }
  Take(t);
  return 0;
}

bool LiteralEvaluator::TestDistributor(const RuleRecord& rule, int focus) {
  // Indexed by label, 1 to 26. Lines are judged in list order and brantes reads what earlier lines
  // left here, so a line it names must come before it; otherwise it reads false. Label 1 gives the
  // verdict.
  bool results[27] = {};
  const TokenNode* t = rule.ifLines;
  while (t != nullptr) {
    uint8_t label = Take(t);
    if (t == nullptr) break;
    uint8_t glosstype = Take(t);
    if (glosstype < 111 || glosstype > 114) {
      messages_.IfGlosstype(glosstype);
      break;
    }
    if (!Whole(t, glosstype)) break;
    bool holds = false;
    if (glosstype == 111) {  // contes
      holds = true;
      do {
        uint8_t sign = Take(t);
        uint8_t feature = Take(t);
        bool item = true;
        if (!InFeatureRange(feature)) {
          messages_.ConstantFeature(feature);
          item = false;
        }
        int p = findloc(t, focus, false);
        if (item) item = Inside(p) && Value(p, feature) == (sign == 121 ? 1 : 0);
        holds = holds && item;
      } while (t != nullptr && IsSignCode(t->code));
    } else if (glosstype == 112) {  // vartes
      uint8_t fa = Take(t);
      int pa = findloc(t, focus, false);
      uint8_t relation = Take(t);
      uint8_t fb = Take(t);
      int pb = findloc(t, focus, false);
      if (Inside(pa) && Inside(pb)) {
        bool equal = true;
        if (fa == 28) {
          for (int f = 1; f <= alphabet_.featmax; ++f)
            if (word_.segments[pa][f] != word_.segments[pb][f]) equal = false;
        } else {
          equal = Value(pa, fa) == Value(pb, fb);
        }
        if (relation == 71) {
          holds = equal;
        } else if (relation == 72) {
          holds = !equal;
        } else {
          messages_.VartesRelation();
        }
      }
    } else if (glosstype == 113) {  // countes
      uint8_t sign = Take(t);
      if (!IsSignCode(sign)) messages_.CountSign();
      uint8_t feature = Take(t);
      int from = findloc(t, focus, true);
      int to = findloc(t, focus, false);
      uint8_t comparison = Take(t);
      // The count is stored with 100 added, so 103 is 3. From 2 to 5 with feature 29 counts 4
      // segments, so more than 3 holds; if from lies right of to, the count is 0.
      int n = static_cast<int>(Take(t)) - 100;
      if (Inside(from) && Inside(to)) {
        int count = 0;
        for (int p = from; p <= to; ++p)
          if (feature == 29 || Value(p, feature) == (sign == 121 ? 1 : 0)) ++count;
        if (comparison == 91) {
          holds = count < n;
        } else if (comparison == 92) {
          holds = count == n;
        } else if (comparison == 93) {
          holds = count > n;
        } else {
          messages_.CountComparison();
        }
        if (!IsSignCode(sign)) holds = false;
      }
    } else {  // brantes
      int a = Take(t) - 140;
      uint8_t conjunction = Take(t);
      int b = Take(t) - 140;
      bool ra = a >= 1 && a <= 26 && results[a];
      bool rb = b >= 1 && b <= 26 && results[b];
      if (conjunction == 81) {
        holds = ra && rb;
      } else if (conjunction == 82) {
        holds = ra || rb;
      } else {
        messages_.BranchingConjunction();
      }
    }
    if (label >= 1 && label <= 26) results[label] = holds;
  }
  return results[1];
}

// ---- Changers

void LiteralEvaluator::CHNGER(const RuleRecord& rule, int focus) {
  // Each line edits word_ at once, so later lines locate and read what earlier ones left. focus
  // stays the same number even when an insertion or deletion has moved its letter.
  const TokenNode* t = rule.thenLines;
  while (t != nullptr) {
    Take(t);  // label
    if (t == nullptr) break;
    uint8_t glosstype = Take(t);
    if (glosstype != 111 && glosstype != 112 && (glosstype < 115 || glosstype > 117)) {
      messages_.ThenGlosstype(glosstype);
      break;
    }
    if (!Whole(t, glosstype)) break;
    const int length = word_.length;
    if (glosstype == 111) {  // concha
      do {
        uint8_t sign = Take(t);
        if (!IsSignCode(sign)) messages_.ConchaSign(sign);
        uint8_t feature = Take(t);
        int p = findloc(t, focus, false);
        if (Inside(p) && InFeatureRange(feature))
          word_.segments[p][feature - 30] = sign == 121 ? 1 : 0;
      } while (t != nullptr && IsSignCode(t->code));
    } else if (glosstype == 112) {  // varcha
      uint8_t fa = Take(t);
      int pa = findloc(t, focus, false);
      uint8_t relation = Take(t);
      uint8_t fb = Take(t);
      int pb = findloc(t, focus, false);
      if (!Inside(pa) || !Inside(pb)) continue;
      if (fa == 28) {
        for (int f = 1; f <= alphabet_.featmax; ++f) word_.segments[pa][f] = word_.segments[pb][f];
        continue;
      }
      uint8_t v = Value(pb, fb);
      if (relation == 72) {
        v = v ? 0 : 1;
      } else if (relation != 71) {
        messages_.VarchaRelation();
        continue;
      }
      if (InFeatureRange(fa)) word_.segments[pa][fa - 30] = v;
    } else if (glosstype == 115) {  // INSCHA
      uint8_t letter = Take(t);
      int k = LetterIndex(letter);
      if (k == 0) {
        messages_.InsertLetterMissing(rule.name.view(), letter);
        SkipLocation(t);
        continue;
      }
      if (length == 30) {
        messages_.InsertCaution(rule.name.view(), letter);
        SkipLocation(t);
        continue;
      }
      uint8_t type = Take(t);
      if (type != 73 && type != 74) {
        messages_.InschaLocationType(type);
        for (int i = 0; i < (type == 75 ? 2 : 1); ++i) Take(t);
        continue;
      }
      int n = Signed(Take(t));
      int p;
      if (type == 74 && n == 0) {
        if (!Inside(focus)) continue;
        for (int f = 1; f <= alphabet_.featmax; ++f) {
          uint8_t c = ValueChar(f, k);
          word_.segments[focus][f] = (c == '+' || c == '#') ? 1 : 0;
        }
        continue;
      }
      if (type == 73) {
        // -1 appends: in a word of 5 it gives 6, and -2 gives 5, before the last letter. 0 is no
        // position and is passed over below.
        p = n >= 1 ? n : (n <= -1 ? length + 2 + n : 0);
      } else {
        // 1 places the letter right after the focus; -1 takes the focus's own position and pushes
        // its letter to the right.
        p = n >= 1 ? focus + n : focus + n + 1;
      }
      if (p < 1 || p > length + 1) continue;
      if (p <= length) {
        for (int q = length; q >= p; --q) word_.segments[q + 1] = word_.segments[q];
      } else {
        // A deletion leaves old values behind the word's end, so a segment appended there is
        // cleared first.
        word_.segments[p] = LiteralSegment{};
        word_.segments[p][-1] = 1;
      }
      word_.length = length + 1;
      for (int f = 1; f <= alphabet_.featmax; ++f) {
        uint8_t c = ValueChar(f, k);
        word_.segments[p][f] = (c == '+' || c == '#') ? 1 : 0;
      }
    } else if (glosstype == 116) {  // delcha
      int p = findloc(t, focus, false);
      if (length == 0 || !Inside(p)) continue;
      for (int q = p; q < length; ++q) {
        for (int f = 0; f <= alphabet_.featmax; ++f)
          word_.segments[q][f] = word_.segments[q + 1][f];
      }
      word_.length = length - 1;
    } else {  // swapcha
      int pa = findloc(t, focus, false);
      int pb = findloc(t, focus, false);
      if (Inside(pa) && Inside(pb)) std::swap(word_.segments[pa], word_.segments[pb]);
    }
  }
}

// ---- Derivation

void LiteralEvaluator::ApplyRule(const RuleRecord& rule) {
  if (rule.ifLines == nullptr) return;
  // Right to left, so an insertion or deletion at the focus or to its right doesn't renumber the
  // letters still to be visited; their tests do see the changes already made.
  for (int focus = word_.length; focus > 0; --focus)
    if (TestDistributor(rule, focus)) CHNGER(rule, focus);
}

// Compares length and features only, so a rule whose changes leave the same values counts as not
// having applied and isn't traced.
bool LiteralEvaluator::WordChanged() const {
  if (word_.length != snapshot_.length) return true;
  for (int p = 1; p <= word_.length; ++p)
    for (int f = 1; f <= alphabet_.featmax; ++f)
      if (word_.segments[p][f] != snapshot_.segments[p][f]) return true;
  return false;
}

void LiteralEvaluator::ShowStep(const std::string& label) {
  if (!session_.batch || session_.pairMode || sink_ == nullptr) return;
  std::string letters, marks, deviation;
  Render(letters, marks, deviation);
  std::string line = "   " + label + ":";
  while (line.size() < 26) line += ' ';
  sink_->ResultLine(line + "=>  " + letters + "  " + deviation);
  if (marks.find('^') != std::string::npos) sink_->ResultLine(std::string(30, ' ') + marks);
}

// Goes once through the persistent rules up to and including frontier. The snapshot is taken
// first, so that the change of the phonological rule just applied isn't put down to the first
// persistent one.
void LiteralEvaluator::PersistentPass(const OrderNode* frontier) {
  snapshot_ = word_;
  if (frontier == nullptr) return;
  for (const OrderNode* n = model_.PersistentList.head; n != nullptr; n = n->next) {
    ApplyRule(*n->rule);
    if (WordChanged()) {
      if (session_.showPersistent) ShowStep("P-" + n->rule->name.str());
      snapshot_ = word_;
    }
    if (n == frontier) break;
  }
}

void LiteralEvaluator::Derive(std::string_view etymon, int wordNumber) {
  Encode(etymon);
  const OrderNode* frontier = model_.PersistentList.head;
  if (session_.batch && !session_.pairMode && sink_ != nullptr)
    sink_->ResultLine("ETYMON -->" + std::string(19, ' ') + " " + std::string(etymon));
  snapshot_ = word_;
  for (const OrderNode* n = model_.EtymonOrthoList.head; n != nullptr; n = n->next) {
    ApplyRule(*n->rule);
    if (WordChanged()) {
      if (session_.showOrthographic) ShowStep("O-" + n->rule->name.str());
      snapshot_ = word_;
    }
  }
  for (const OrderNode* n = model_.PhonologicalList.head; n != nullptr; n = n->next) {
    // A persistent rule joins the passes only once the phonological list has reached it. With
    // persistent rules P, Q and phonological rules A, Q, B, a change by A is followed by P alone,
    // one by Q or B by P and Q. The frontier moves before the rule is applied and even if the rule
    // then changes nothing.
    if (n != model_.PhonologicalList.head && frontier != nullptr && frontier->next != nullptr &&
        frontier->next->rule == n->rule)
      frontier = frontier->next;
    ApplyRule(*n->rule);
    if (!WordChanged()) continue;
    if (sink_ != nullptr) sink_->TraceEntry(wordNumber, n->rule->number);
    n->rule->affected = true;
    // When persistent steps are shown, the rule's own result must come out before theirs.
    // Otherwise the pass runs first, so that the one line shown for the rule already includes what
    // the persistent rules did.
    if (session_.showPersistent) {
      ShowStep("  " + n->rule->name.str());
      PersistentPass(frontier);
    } else {
      PersistentPass(frontier);
      ShowStep("  " + n->rule->name.str());
    }
    snapshot_ = word_;
  }
  if (session_.batch && !session_.pairMode && sink_ != nullptr) sink_->ResultLine("");
}

}  // namespace kirvo::testing
