/*
 * Generates random alphabets, rules, order lists and words from one generator supplied by the
 * caller. RandomModel draws unique names, has RandomRule build each body, links and numbers the
 * rules, then calls RandomOrder, which picks from the linked list. RuleMaker writes a rule as
 * lines of token codes, and PushLine moves them into the model's token lists. The alphabet must be
 * filled first, because rules draw features up to featmax and letters from LetterString. Every
 * draw advances the same generator, so adding, removing or reordering one changes the models that
 * existing seeds give.
 */
#include "support/RandomModel.h"

#include <algorithm>
#include <set>
#include <vector>

#include "model/DefaultAlphabet.h"
#include "model/TokenCodes.h"

namespace kirvo::testing {

namespace {

int Uniform(Rng& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}
bool Chance(Rng& rng, int percent) {
  return Uniform(rng, 1, 100) <= percent;
}

bool IsReservedFeatureName(const std::string& upper) {
  static const std::set<std::string> kReserved = {"ALL", "SEGMENT", "MARK",   "COUNT", "END",
                                                  "AND", "OR",      "DELETE", "SWAP",  "EMPTY"};
  // rfind at position 0 tests for a prefix, so a name such as INSET is refused along with the
  // whole words in the set.
  return kReserved.count(upper) > 0 || upper.rfind("INS", 0) == 0;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// Builds one line in reading order, then pushes it onto a rule's list in the stored order.
class LineBuilder {
 public:
  void Add(uint8_t c) { codes_.push_back(c); }
  const std::vector<uint8_t>& Codes() const { return codes_; }

 private:
  std::vector<uint8_t> codes_;
};

class RuleMaker {
 public:
  RuleMaker(Rng& rng, const Alphabet& a, const RandomModelShape& shape)
      : rng_(rng), a_(a), shape_(shape) {}

  uint8_t Sign() { return Chance(rng_, 50) ? code::kPlus : code::kMinus; }
  uint8_t OrdinaryFeature() { return code::Feature(Uniform(rng_, 1, a_.featmax)); }
  uint8_t ConstantFeature() {
    // Of the 100 values, 1 to 8 give kMark, 9 to 14 give kSegment and the other 86 an ordinary
    // feature.
    int r = Uniform(rng_, 1, 100);
    if (r <= 8) return code::kMark;
    if (r <= 14) return code::kSegment;
    return OrdinaryFeature();
  }
  int SmallOrExtreme(int lo, int hi) {
    // With extremeLocations off the 4 percent draw is skipped altogether, so the flag also shifts
    // the draws that follow.
    if (shape_.extremeLocations && Chance(rng_, 4)) return Chance(rng_, 50) ? -128 : 127;
    return Uniform(rng_, lo, hi);
  }
  void Position(LineBuilder& l) {
    if (Chance(rng_, 60)) {
      l.Add(code::kRelative);
      l.Add(code::LocationValue(SmallOrExtreme(-3, 3)));
    } else {
      l.Add(code::kWordPosition);
      l.Add(code::LocationValue(SmallOrExtreme(-4, 4)));
    }
  }
  void CountBound(LineBuilder& l) {
    // A search bound takes three codes, any other bound the two codes of a position.
    if (Chance(rng_, shape_.searchBoundPercent)) {
      l.Add(code::kSearch);
      l.Add(Sign());
      l.Add(OrdinaryFeature());
    } else {
      Position(l);
    }
  }
  void Constant(LineBuilder& l, int minItems = 1, int maxItems = 3) {
    l.Add(code::kConstant);
    int items = Uniform(rng_, minItems, maxItems);
    for (int i = 0; i < items; ++i) {
      l.Add(Sign());
      l.Add(ConstantFeature());
      Position(l);
    }
  }
  void Alpha(LineBuilder& l) {
    l.Add(code::kAlpha);
    bool all = Chance(rng_, 20);
    l.Add(all ? code::kAll : (Chance(rng_, 10) ? code::kMark : OrdinaryFeature()));
    Position(l);
    l.Add(Chance(rng_, 50) ? code::kEqual : code::kNotEqual);
    l.Add(all ? code::kAll : OrdinaryFeature());
    Position(l);
  }
  void Count(LineBuilder& l) {
    l.Add(code::kCount);
    l.Add(Sign());
    l.Add(Chance(rng_, 30) ? code::kSegment : OrdinaryFeature());
    CountBound(l);
    CountBound(l);
    l.Add(static_cast<uint8_t>(Uniform(rng_, code::kLess, code::kGreater)));
    l.Add(code::Count(Chance(rng_, 5) ? code::kMaxCount : Uniform(rng_, 0, 4)));
  }
  uint8_t Letter() {
    return static_cast<uint8_t>(a_.LetterString[Uniform(rng_, 0, a_.LetterCount() - 1)]);
  }

  // IF-lines as a tree of Branching-type lines over leaves; labels in creation order, so
  // every reference points to a later label and every line but A is referred to.
  std::vector<LineBuilder> IfLines() {
    // Lines are added in twos, so the final count is odd and an even target is missed by one: 6
    // gives 5 lines.
    int target = Uniform(rng_, 1, std::min(shape_.maxIfLines, 26));
    std::vector<LineBuilder> lines(1);
    std::vector<int> open = {0};  // lines still to be given a body, in label order
    std::vector<bool> branching(1, false);
    // Decide which lines branch: each branch adds two lines.
    int count = 1;
    size_t next = 0;
    while (next < open.size()) {
      int label = open[next++];
      if (count + 2 <= target) {
        branching[label] = true;
        open.push_back(count);
        open.push_back(count + 1);
        count += 2;
        lines.resize(count);
        branching.resize(count, false);
      }
    }
    int child = 1;
    for (int label = 0; label < count; ++label) {
      LineBuilder& l = lines[label];
      l.Add(static_cast<uint8_t>(label + 1));
      if (branching[label]) {
        l.Add(code::kBranching);
        l.Add(code::LabelRef(static_cast<uint8_t>(child + 1)));
        l.Add(Chance(rng_, 50) ? code::kAnd : code::kOr);
        l.Add(code::LabelRef(static_cast<uint8_t>(child + 2)));
        child += 2;
      } else {
        const int constant = shape_.constantWeight, alpha = shape_.alphaWeight;
        // The weights share out the range: with 4, 1 and 2, draws 1 to 4 give Constant, 5 gives
        // Alpha, 6 and 7 give Count. A weight of 0 shuts its kind out, but the sum must be at
        // least 1.
        int kind = Uniform(rng_, 1, constant + alpha + shape_.countWeight);
        if (kind <= constant) {
          Constant(l, shape_.minIfItems, shape_.maxIfItems);
        } else if (kind <= constant + alpha) {
          Alpha(l);
        } else {
          Count(l);
        }
      }
    }
    return lines;
  }

  std::vector<LineBuilder> ThenLines() {
    int count = Uniform(rng_, 1, std::min(shape_.maxThenLines, 25));
    std::vector<LineBuilder> lines(count);
    for (int n = 1; n <= count; ++n) {
      LineBuilder& l = lines[n - 1];
      l.Add(code::ThenLabel(n));
      // Constant holds two of the six cases, so it is twice as likely as each other kind.
      switch (Uniform(rng_, 1, 6)) {
        case 1:
        case 2:
          Constant(l);
          break;
        case 3:
          Alpha(l);
          break;
        case 4:
          l.Add(code::kInsert);
          l.Add(Letter());
          Position(l);
          break;
        case 5:
          l.Add(code::kDelete);
          Position(l);
          break;
        default:
          l.Add(code::kSwap);
          Position(l);
          Position(l);
      }
    }
    return lines;
  }

 private:
  Rng& rng_;
  const Alphabet& a_;
  const RandomModelShape& shape_;
};

void PushLine(LoadedModel& model, TokenNode*& list, const LineBuilder& line) {
  // Pushing front-first reverses, so push the line's codes from its end.
  const auto& c = line.Codes();
  for (auto it = c.rbegin(); it != c.rend(); ++it) PushToken(model, list, *it);
}

std::string RandomRuleName(Rng& rng) {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
  // Names are drawn until one passes. EMPTY is refused only as a whole name, the other three as
  // prefixes, so ORTHO1 fails and EMPTY1 passes.
  for (;;) {
    std::string name(1, static_cast<char>('A' + Uniform(rng, 0, 25)));
    int len = Uniform(rng, 2, 20);
    while (static_cast<int>(name.size()) < len) name += kChars[Uniform(rng, 0, 36)];
    if (name == "EMPTY" || name.rfind("ORT", 0) == 0 || name.rfind("PHO", 0) == 0 ||
        name.rfind("PERS", 0) == 0)
      continue;
    return name;
  }
}

}  // namespace

RandomModelShape RealModelShape() {
  RandomModelShape shape;
  shape.minIfItems = 2;
  shape.maxIfItems = 4;
  shape.maxIfLines = 3;
  shape.constantWeight = 4;
  shape.alphaWeight = 1;
  shape.countWeight = 2;
  shape.searchBoundPercent = 10;
  return shape;
}

void RandomAlphabet(Rng& rng, Alphabet& alphabet, const RandomModelShape& shape) {
  // Starting from a fresh value keeps rows of an earlier alphabet from surviving above the new
  // featmax.
  alphabet = Alphabet{};
  int featmax = Uniform(rng, shape.minFeatures, shape.maxFeatures);
  int letters = Uniform(rng, shape.minLetters, shape.maxLetters);
  // Letters: distinct bytes that no word list or rule file treats as a separator.
  std::vector<uint8_t> pool;
  // These 222 byte values limit the letter count, since the letters are taken from the front of
  // the shuffled pool.
  for (int b = 33; b <= 254; ++b) pool.push_back(static_cast<uint8_t>(b));
  std::shuffle(pool.begin(), pool.end(), rng);
  std::string row;
  for (int i = 0; i < letters; ++i) row += static_cast<char>(pool[i]);
  // Row 0 holds the letters; rows 1 to featmax each hold one value per letter, in the order of row
  // 0.
  alphabet.table[0].name = "RANDOM";
  alphabet.table[0].values = row;
  std::set<std::string> used;
  static const char kNameChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int f = 1; f <= featmax; ++f) {
    std::string name;
    do {
      name = std::string(1, static_cast<char>('a' + Uniform(rng, 0, 25)));
      int len = Uniform(rng, 2, 8);
      while (static_cast<int>(name.size()) < len) name += kNameChars[Uniform(rng, 0, 35)];
    } while (used.count(Upper(name)) || IsReservedFeatureName(Upper(name)));
    used.insert(Upper(name));
    std::string values;
    for (int k = 0; k < letters; ++k) values += "+-#="[Uniform(rng, 0, 3)];
    alphabet.table[f].name = name;
    alphabet.table[f].values = values;
  }
  alphabet.featmax = featmax;
  FillWorkingCopies(alphabet);
}

const RuleRecord* RandomRule(Rng& rng, const Alphabet& alphabet, LoadedModel& model,
                             std::string_view name, const RandomModelShape& shape) {
  RuleMaker maker(rng, alphabet, shape);
  TokenNode* ifLines = nullptr;
  TokenNode* thenLines = nullptr;
  // IF-lines are held last line first: push A first so it ends up last.
  for (const auto& line : maker.IfLines()) PushLine(model, ifLines, line);
  // THEN-lines are pushed last line first, so their list starts with the first line. IF-lines A,
  // B, C end up as C, B, A, with the codes inside each line still in reading order.
  auto lines = maker.ThenLines();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) PushLine(model, thenLines, *it);
  return model.CreateRule(name, ifLines, thenLines);
}

void RandomOrder(Rng& rng, LoadedModel& model) {
  model.ClearOrderLists();
  std::vector<const RuleRecord*> rules;
  for (const RuleRecord* r = model.RuleList; r; r = r->next) rules.push_back(r);
  // Without rules, pick would ask for a number between 0 and -1. The lists stay cleared.
  if (rules.empty()) return;
  auto pick = [&] { return rules[Uniform(rng, 0, static_cast<int>(rules.size()) - 1)]; };
  // Rules are drawn with replacement, so one may recur within a section. With three rules the
  // phonological list gets 0 to 6 entries.
  int ortho = Uniform(rng, 0, 3), phono = Uniform(rng, 0, 2 * static_cast<int>(rules.size()));
  int reflex = Uniform(rng, 0, 3);
  for (int i = 0; i < ortho; ++i) model.AppendOrder(model.EtymonOrthoList, pick());
  for (int i = 0; i < phono; ++i) {
    const RuleRecord* r = pick();
    model.AppendOrder(model.PhonologicalList, r);
    // Persistent entries come only from rules just put on the phonological list.
    if (Chance(rng, 20)) model.AppendOrder(model.PersistentList, r);
  }
  for (int i = 0; i < reflex; ++i) model.AppendOrder(model.ReflexOrthoList, pick());
}

void RandomModel(Rng& rng, const Alphabet& alphabet, LoadedModel& model, int ruleCount,
                 const RandomModelShape& shape) {
  std::set<std::string> names;
  while (static_cast<int>(names.size()) < ruleCount) names.insert(RandomRuleName(rng));
  std::vector<std::string> shuffled(names.begin(), names.end());
  // The set leaves the names sorted; shuffling them makes InsertRuleSorted receive them out of
  // order.
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  for (const auto& name : shuffled)
    model.InsertRuleSorted(RandomRule(rng, alphabet, model, name, shape));
  model.NumberRules();
  RandomOrder(rng, model);
}

std::string RandomWord(Rng& rng, const Alphabet& alphabet, int length) {
  std::string w;
  for (int i = 0; i < length; ++i)
    w += alphabet.LetterString[Uniform(rng, 0, alphabet.LetterCount() - 1)];
  return w;
}

}  // namespace kirvo::testing
