#include "engine/PreparedRules.h"

#include <cstdlib>
#include <utility>

#include "engine/Segment.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

bool IsSign(uint8_t c) {
  return c == code::kPlus || c == code::kMinus;
}

class CodeReader {
 public:
  explicit CodeReader(const TokenNode* node) : node_(node) {}
  bool Next(uint8_t& c) {
    if (node_ == nullptr) return false;
    c = node_->code;
    node_ = node_->next;
    return true;
  }
  bool SignFollows() const { return node_ != nullptr && IsSign(node_->code); }

 private:
  const TokenNode* node_;
};

bool ReadLocation(CodeReader& t, PreparedLocation& location) {
  if (!t.Next(location.type)) return false;
  if (location.type == code::kSearch) {
    uint8_t feature = 0;
    if (!t.Next(location.signCode) || !t.Next(feature)) return false;
    location.searchPlus = location.signCode == code::kPlus;
    location.faultySign = !IsSign(location.signCode);
    location.searchPlane = static_cast<int8_t>(PlaneOfCode(feature));
    return true;
  }
  uint8_t value = 0;
  if (!t.Next(value)) return false;
  location.value = static_cast<int8_t>(code::LocationOffset(value));
  return true;
}

// Items of a Constant-type line: sign, feature, location, repeated while a sign follows.
bool ReadItems(CodeReader& t, std::vector<ConstantItem>& items, uint32_t& count) {
  do {
    ConstantItem item;
    if (!t.Next(item.signCode) || !t.Next(item.featureCode)) return false;
    if (!ReadLocation(t, item.location)) return false;
    item.plus = item.signCode == code::kPlus;
    item.plane = static_cast<int8_t>(PlaneOfCode(item.featureCode));
    items.push_back(item);
    ++count;
  } while (t.SignFollows());
  return true;
}

bool ReadFeatureAndLocation(CodeReader& t, int8_t& plane, bool& all, PreparedLocation& location) {
  uint8_t feature = 0;
  if (!t.Next(feature)) return false;
  plane = static_cast<int8_t>(PlaneOfCode(feature));
  all = feature == code::kAll;
  return ReadLocation(t, location);
}

// Feature A, location A, relation, feature B, location B.
template <class Line>
bool ReadAlpha(CodeReader& t, Line& line) {
  bool allB = false;
  return ReadFeatureAndLocation(t, line.planeA, line.allA, line.locationA) &&
         t.Next(line.relation) && ReadFeatureAndLocation(t, line.planeB, allB, line.locationB);
}

bool ReadCount(CodeReader& t, IfLine& line) {
  uint8_t feature = 0, count = 0;
  if (!t.Next(line.signCode) || !t.Next(feature)) return false;
  if (!ReadLocation(t, line.locationA) || !ReadLocation(t, line.locationB)) return false;
  if (!t.Next(line.relation) || !t.Next(count)) return false;
  line.plus = line.signCode == code::kPlus;
  line.planeA = static_cast<int8_t>(PlaneOfCode(feature));
  line.allA = feature == code::kSegment;
  line.count = static_cast<int>(count) - code::kCountBase;
  return true;
}

bool ReadBranching(CodeReader& t, IfLine& line) {
  uint8_t refA = 0, refB = 0;
  if (!t.Next(refA) || !t.Next(line.conjunction) || !t.Next(refB)) return false;
  // Only the codes 141..166 refer to a label; anything else lands outside 1..26.
  line.labelA = static_cast<uint8_t>(refA - code::kLabelRefBase);
  line.labelB = static_cast<uint8_t>(refB - code::kLabelRefBase);
  return true;
}

bool MayReport(const PreparedLocation& location) {
  return location.type == code::kSearch && location.faultySign;
}

}  // namespace

bool PreparedRules::UpToDate(const LoadedModel& model, const Alphabet& alphabet) const {
  return model_ == &model && revision_ == model.revision && alphabetSource_ == &alphabet &&
         alphabetRevision_ == alphabet.revision;
}

int PreparedRules::IndexOf(const RuleRecord* rule) const {
  auto it = index_.find(rule);
  return it == index_.end() ? -1 : it->second;
}

void PreparedRules::Prepare(const LoadedModel& model, const Alphabet& alphabet) {
  model_ = &model;
  revision_ = model.revision;
  alphabetSource_ = &alphabet;
  alphabetRevision_ = alphabet.revision;
  alphabet_.Prepare(alphabet);
  rules_.clear();
  index_.clear();
  ifLines_.clear();
  thenLines_.clear();
  ifItems_.clear();
  thenItems_.clear();
  groups_.clear();
  etymonOrtho_.clear();
  persistent_.clear();
  reflexOrtho_.clear();
  phonological_.clear();

  for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) Add(r);
  for (const OrderNode* n = model.EtymonOrthoList.head; n; n = n->next)
    etymonOrtho_.push_back(Add(n->rule));
  for (const OrderNode* n = model.PersistentList.head; n; n = n->next)
    persistent_.push_back(Add(n->rule));
  for (const OrderNode* n = model.ReflexOrthoList.head; n; n = n->next)
    reflexOrtho_.push_back(Add(n->rule));

  // The first persistent rule is in force from the start; each later one comes into force
  // when the phonological section reaches its own place.
  int inForce = persistent_.empty() ? 0 : 1;
  bool first = true;
  for (const OrderNode* n = model.PhonologicalList.head; n; n = n->next) {
    const int rule = Add(n->rule);
    if (!first && inForce < static_cast<int>(persistent_.size()) &&
        rules_[persistent_[inForce]].rule == n->rule)
      ++inForce;
    first = false;
    phonological_.push_back({rule, inForce});
  }
}

int PreparedRules::Add(const RuleRecord* rule) {
  auto [it, added] = index_.try_emplace(rule, static_cast<int>(rules_.size()));
  if (!added) return it->second;
  PreparedRule& prepared = rules_.emplace_back();
  prepared.rule = rule;
  prepared.hasIfLines = rule->ifLines != nullptr;
  DecodeIfLines(prepared);
  DecodeThenLines(prepared);
  return it->second;
}

void PreparedRules::DecodeIfLines(PreparedRule& prepared) {
  CodeReader t(prepared.rule->ifLines);
  prepared.firstIf = static_cast<uint32_t>(ifLines_.size());
  bool mayReport = false;
  for (;;) {
    IfLine line;
    uint8_t glosstype = 0;
    if (!t.Next(line.label) || !t.Next(glosstype)) break;
    const std::size_t itemsBefore = ifItems_.size();
    bool whole = false;
    switch (glosstype) {
      case code::kConstant:
        line.kind = IfKind::kConstant;
        line.firstItem = static_cast<uint32_t>(itemsBefore);
        whole = ReadItems(t, ifItems_, line.itemCount);
        break;
      case code::kAlpha:
        line.kind = IfKind::kAlpha;
        whole = ReadAlpha(t, line);
        break;
      case code::kCount:
        line.kind = IfKind::kCount;
        whole = ReadCount(t, line);
        break;
      case code::kBranching:
        line.kind = IfKind::kBranching;
        whole = ReadBranching(t, line);
        break;
      default:
        prepared.ifEndsUnknown = true;
        prepared.ifUnknownGlosstype = glosstype;
        mayReport = true;
    }
    if (!whole) {
      ifItems_.resize(itemsBefore);
      break;
    }
    switch (line.kind) {
      case IfKind::kConstant:
        for (uint32_t i = 0; i < line.itemCount; ++i) {
          const ConstantItem& item = ifItems_[line.firstItem + i];
          mayReport |= !code::IsFeature(item.featureCode) || MayReport(item.location);
        }
        MakeGroups(line);
        break;
      case IfKind::kAlpha:
        mayReport |= (line.relation != code::kEqual && line.relation != code::kNotEqual) ||
                     MayReport(line.locationA) || MayReport(line.locationB);
        break;
      case IfKind::kCount:
        mayReport |= !IsSign(line.signCode) || line.relation < code::kLess ||
                     line.relation > code::kGreater || MayReport(line.locationA) ||
                     MayReport(line.locationB);
        break;
      case IfKind::kBranching:
        mayReport |= line.conjunction != code::kAnd && line.conjunction != code::kOr;
        break;
    }
    ifLines_.push_back(line);
  }
  prepared.ifCount = static_cast<uint32_t>(ifLines_.size()) - prepared.firstIf;
  prepared.ordered = mayReport;
  LinkReferences(prepared);
}

void PreparedRules::MakeGroups(IfLine& line) {
  line.firstGroup = static_cast<uint32_t>(groups_.size());
  for (uint32_t i = 0; i < line.itemCount; ++i) {
    const ConstantItem& item = ifItems_[line.firstItem + i];
    ConstantGroup* group = nullptr;
    for (uint32_t g = line.firstGroup; g < groups_.size(); ++g)
      if (groups_[g].location == item.location) group = &groups_[g];
    if (group == nullptr) group = &groups_.emplace_back(ConstantGroup{item.location});
    // Guard-free items all name a feature; a rule with any other is evaluated item by item.
    if (item.plane < 0) continue;
    const uint32_t bit = 1u << item.plane;
    const uint32_t want = item.plus ? bit : 0u;
    if ((group->mask & bit) != 0 && (group->want & bit) != want) group->never = true;
    group->mask |= bit;
    group->want |= want;
  }
  line.groupCount = static_cast<uint32_t>(groups_.size()) - line.firstGroup;

  if (line.itemCount > static_cast<uint32_t>(kMaxFlatItems)) return;
  for (uint32_t i = 0; i < line.itemCount; ++i) {
    const ConstantItem& item = ifItems_[line.firstItem + i];
    // Beyond 30 a relative offset reaches outside every word; such lines take the general
    // way, as do searches.
    const bool relative = item.location.type == code::kRelative &&
                          std::abs(static_cast<int>(item.location.value)) < MaxWordLength;
    if (item.plane < 0 || (!relative && item.location.type != code::kWordPosition)) return;
  }
  // Relative items first: they are tested without a branch, word positions after them.
  uint32_t next = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (uint32_t i = 0; i < line.itemCount; ++i) {
      const ConstantItem& item = ifItems_[line.firstItem + i];
      if ((item.location.type == code::kRelative) != (pass == 0)) continue;
      const int d = item.location.value;
      FlatItem& flat = line.flat[next++];
      flat.flip = item.plus ? 0u : ~0u;
      flat.plane = static_cast<uint8_t>(item.plane);
      flat.wordPosition = pass == 1;
      flat.position = item.location.value;
      if (!flat.wordPosition) {
        flat.right = static_cast<uint8_t>(d > 0 ? d : 0);
        flat.left = static_cast<uint8_t>(d < 0 ? -d : 0);
        ++line.flatRelative;
      }
    }
  }
  line.flatCount = static_cast<uint8_t>(line.itemCount);
}

void PreparedRules::LinkReferences(PreparedRule& prepared) {
  auto lastBefore = [&](uint32_t end, uint8_t label) -> int16_t {
    if (!code::IsIfLabel(label)) return -1;
    for (uint32_t j = end; j-- > 0;)
      if (ifLines_[prepared.firstIf + j].label == label) return static_cast<int16_t>(j);
    return -1;
  };
  // A rough cost of testing each line at every focus. Lines with search locations and
  // counts that do not move with the focus are tested focus by focus.
  std::vector<int> cost(prepared.ifCount, 0);
  auto perFocus = [](const PreparedLocation& l) { return l.type == code::kSearch ? 8 : 0; };
  for (uint32_t i = 0; i < prepared.ifCount; ++i) {
    IfLine& line = ifLines_[prepared.firstIf + i];
    switch (line.kind) {
      case IfKind::kConstant:
        cost[i] = 1;
        for (uint32_t g = 0; g < line.groupCount; ++g)
          cost[i] += 1 + perFocus(groups_[line.firstGroup + g].location);
        break;
      case IfKind::kAlpha:
        cost[i] = 2 + (line.allA ? alphabet_.featmax() / 2 : 0) + perFocus(line.locationA) +
                  perFocus(line.locationB);
        break;
      case IfKind::kCount:
        cost[i] = line.locationA.type == code::kRelative && line.locationB.type == code::kRelative
                      ? 4 + std::abs(line.locationB.value - line.locationA.value)
                      : 12;
        break;
      case IfKind::kBranching:
        line.lineA = lastBefore(i, line.labelA);
        line.lineB = lastBefore(i, line.labelB);
        cost[i] =
            1 + (line.lineA >= 0 ? cost[line.lineA] : 0) + (line.lineB >= 0 ? cost[line.lineB] : 0);
        // AND and OR of pure lines do not depend on the order, and the second line is only
        // tested where the first leaves the answer open: test the cheaper one first.
        if (line.lineA >= 0 && line.lineB >= 0 && cost[line.lineB] < cost[line.lineA])
          std::swap(line.lineA, line.lineB);
        break;
    }
  }
  prepared.root = lastBefore(prepared.ifCount, code::IfLabel('A'));
  if (prepared.root >= 0) {
    const IfLine& root = ifLines_[prepared.firstIf + prepared.root];
    auto flat = [&](int16_t i) { return i >= 0 && ifLines_[prepared.firstIf + i].flatCount != 0; };
    prepared.flatPair = root.kind == IfKind::kBranching && flat(root.lineA) && flat(root.lineB);
  }
}

void PreparedRules::DecodeThenLines(PreparedRule& prepared) {
  CodeReader t(prepared.rule->thenLines);
  prepared.firstThen = static_cast<uint32_t>(thenLines_.size());
  for (;;) {
    ThenLine line;
    uint8_t label = 0, glosstype = 0;
    if (!t.Next(label) || !t.Next(glosstype)) break;
    const std::size_t itemsBefore = thenItems_.size();
    bool whole = false;
    switch (glosstype) {
      case code::kConstant:
        line.kind = ThenKind::kConstant;
        line.firstItem = static_cast<uint32_t>(itemsBefore);
        whole = ReadItems(t, thenItems_, line.itemCount);
        break;
      case code::kAlpha:
        line.kind = ThenKind::kAlpha;
        whole = ReadAlpha(t, line);
        break;
      case code::kInsert:
        line.kind = ThenKind::kInsert;
        whole = t.Next(line.letter) && ReadLocation(t, line.locationA);
        line.letterIndex = alphabet_.FirstIndex(line.letter);
        break;
      case code::kDelete:
        line.kind = ThenKind::kDelete;
        whole = ReadLocation(t, line.locationA);
        break;
      case code::kSwap:
        line.kind = ThenKind::kSwap;
        whole = ReadLocation(t, line.locationA) && ReadLocation(t, line.locationB);
        break;
      default:
        prepared.thenEndsUnknown = true;
        prepared.thenUnknownGlosstype = glosstype;
    }
    if (!whole) {
      thenItems_.resize(itemsBefore);
      break;
    }
    thenLines_.push_back(line);
  }
  prepared.thenCount = static_cast<uint32_t>(thenLines_.size()) - prepared.firstThen;
}

}  // namespace kirvo
