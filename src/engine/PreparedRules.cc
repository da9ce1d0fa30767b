/*
 * Turns the model's rules, held as token lists, into flat vectors of line records that refer to
 * one another by index. Prepare empties the vectors, prepares the alphabet and passes each rule it
 * meets in RuleList and the order lists to Add, which decodes a rule once and gives the same index
 * ever after. The IF-part is decoded line by line while the code notes whether a line could report
 * a guard; then LinkReferences resolves labels to lines and picks the line that gives the answer.
 * Rules share the vectors, each keeping a first index and a count, so one rule's lines must be
 * appended without a break.
 */
#include "engine/PreparedRules.h"

#include <cstdlib>
#include <utility>

#include "engine/Segment.h"
#include "model/LineDecoder.h"
#include "model/TokenCodes.h"

namespace kirvo {

namespace {

bool IsSign(uint8_t c) {
  return c == code::kPlus || c == code::kMinus;
}

// The decoded value is a sign code for a search and an offset for the other types. Fields foreign
// to the type keep their defaults, which MakeGroups relies on when it compares whole locations for
// equality.
PreparedLocation Prepared(const DecodedLocation& decoded) {
  PreparedLocation location;
  location.type = decoded.type;
  if (decoded.IsSearch()) {
    location.signCode = decoded.value;
    location.searchPlus = decoded.value == code::kPlus;
    location.faultySign = !IsSign(decoded.value);
    location.searchPlane = static_cast<int8_t>(PlaneOfCode(decoded.feature));
  } else {
    location.value = static_cast<int8_t>(decoded.Offset());
  }
  return location;
}

// Appends to the shared vector, so the caller must note its size as firstItem before the call. A
// sign code other than plus leaves item.plus false.
uint32_t AddItems(const DecodedLine& decoded, std::vector<ConstantItem>& items) {
  for (const DecodedItem& d : decoded.Items()) {
    ConstantItem& item = items.emplace_back();
    item.signCode = d.sign;
    item.featureCode = d.feature;
    item.location = Prepared(d.location);
    item.plus = d.sign == code::kPlus;
    item.plane = static_cast<int8_t>(PlaneOfCode(d.feature));
  }
  return decoded.itemCount;
}

// Serves IfLine and ThenLine, whose Alpha fields bear the same names. ALL is noted for feature A
// only.
template <class Line>
void SetAlpha(const DecodedLine& decoded, Line& line) {
  line.planeA = static_cast<int8_t>(PlaneOfCode(decoded.featureA));
  line.allA = decoded.featureA == code::kAll;
  line.locationA = Prepared(decoded.locationA);
  line.relation = decoded.relation;
  line.planeB = static_cast<int8_t>(PlaneOfCode(decoded.featureB));
  line.locationB = Prepared(decoded.locationB);
}

void SetCount(const DecodedLine& decoded, IfLine& line) {
  line.signCode = decoded.sign;
  line.plus = decoded.sign == code::kPlus;
  line.planeA = static_cast<int8_t>(PlaneOfCode(decoded.featureA));
  line.allA = decoded.featureA == code::kSegment;
  line.locationA = Prepared(decoded.locationA);
  line.locationB = Prepared(decoded.locationB);
  line.relation = decoded.comparison;
  // Code 103 gives 3; nothing here bounds the code, so one below the base gives a negative count.
  line.count = static_cast<int>(decoded.count) - code::kCountBase;
}

// Code 141 gives label 1. The cast to eight bits wraps, so 139 gives 255 and not a negative
// number; a code below the range cannot pass for a label.
void SetBranching(const DecodedLine& decoded, IfLine& line) {
  // Only the codes 141..166 refer to a label; anything else lands outside 1..26.
  line.labelA = static_cast<uint8_t>(decoded.refA - code::kLabelRefBase);
  line.conjunction = decoded.conjunction;
  line.labelB = static_cast<uint8_t>(decoded.refB - code::kLabelRefBase);
}

bool MayReport(const PreparedLocation& location) {
  return location.type == code::kSearch && location.faultySign;
}

}  // namespace

int PreparedRules::IndexOf(const RuleRecord* rule) const {
  auto it = index_.find(rule);
  return it == index_.end() ? -1 : it->second;
}

// Starts again from nothing, so indices handed out earlier, those from Include among them, no
// longer hold. The addresses and revisions stored first are what UpToDate compares.
void PreparedRules::Prepare(const LoadedModel& model, const Alphabet& alphabet) {
  model_ = &model;
  revision_ = model.revision;
  alphabetSource_ = &alphabet;
  alphabetRevision_ = alphabet.revision;
  // Must come before the lists: decoding asks the prepared alphabet for letter indices and
  // featmax.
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

  // RuleList goes first, so its rules are numbered in list order; the order lists then add only
  // rules it lacks.
  for (const RuleRecord* r = model.RuleList; r != nullptr; r = r->next) Add(r);
  for (const OrderNode* n = model.EtymonOrthoList.head; n; n = n->next)
    etymonOrtho_.push_back(Add(n->rule));
  for (const OrderNode* n = model.PersistentList.head; n; n = n->next)
    persistent_.push_back(Add(n->rule));
  for (const OrderNode* n = model.ReflexOrthoList.head; n; n = n->next)
    reflexOrtho_.push_back(Add(n->rule));

  // The first persistent rule is in force from the start; each later one comes into force
  // when the phonological section reaches its own place. This is the derivation's frontier,
  // not the pairing walk of the model (PhonologicalPairing): the frontier starts on the first
  // mark and looks for the rule of the mark after it, from the second row on, so with a rule
  // listed twice it may move on at a row the pairing leaves unmarked.
  int inForce = persistent_.empty() ? 0 : 1;
  bool first = true;
  // With persistent rules P, Q and the rows P, R, Q, the steps get 1, 1, 2: a rule is already
  // counted in force at its own row. A row moves the frontier by one at most, and with no
  // persistent rules it stays at 0.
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
  // The size before the append is the index the new record will have.
  auto [it, added] = index_.try_emplace(rule, static_cast<int>(rules_.size()));
  if (!added) return it->second;
  // This reference and the iterator stay valid only because decoding adds nothing to rules_ or
  // index_.
  PreparedRule& prepared = rules_.emplace_back();
  prepared.rule = rule;
  prepared.hasIfLines = rule->ifLines != nullptr;
  DecodeIfLines(prepared);
  DecodeThenLines(prepared);
  return it->second;
}

void PreparedRules::DecodeIfLines(PreparedRule& prepared) {
  prepared.firstIf = static_cast<uint32_t>(ifLines_.size());
  bool mayReport = false;
  for (const TokenNode* node = prepared.rule->ifLines; node != nullptr;) {
    const DecodedLine decoded = DecodeLine(node, CountPlace::kAnyCode);
    if (!decoded.hasGlosstype) break;
    // Asked before completeness, because a line of unknown kind has no known end. Its glosstype is
    // kept to be reported, which makes the rule an ordered one; a list that just ends or is cut
    // short does not.
    if (!IsIfGlosstype(decoded.glosstype)) {
      prepared.ifEndsUnknown = true;
      prepared.ifUnknownGlosstype = decoded.glosstype;
      mayReport = true;
      break;
    }
    if (!decoded.complete) break;
    node = decoded.next;
    IfLine line;
    line.label = decoded.label;
    switch (decoded.glosstype) {
      case code::kConstant:
        line.kind = IfKind::kConstant;
        line.firstItem = static_cast<uint32_t>(ifItems_.size());
        line.itemCount = AddItems(decoded, ifItems_);
        for (uint32_t i = 0; i < line.itemCount; ++i) {
          const ConstantItem& item = ifItems_[line.firstItem + i];
          mayReport |= !code::IsFeature(item.featureCode) || MayReport(item.location);
        }
        // Groups are made even if a later line turns the rule into an ordered one, since that is
        // known only after the walk.
        MakeGroups(line);
        break;
      case code::kAlpha:
        line.kind = IfKind::kAlpha;
        SetAlpha(decoded, line);
        mayReport |= (line.relation != code::kEqual && line.relation != code::kNotEqual) ||
                     MayReport(line.locationA) || MayReport(line.locationB);
        break;
      case code::kCount:
        line.kind = IfKind::kCount;
        SetCount(decoded, line);
        // The range test needs the comparison codes to be consecutive, from kLess to kGreater.
        mayReport |= !IsSign(line.signCode) || line.relation < code::kLess ||
                     line.relation > code::kGreater || MayReport(line.locationA) ||
                     MayReport(line.locationB);
        break;
      // Whatever else IsIfGlosstype lets through is taken as Branching-type, so a further IF
      // glosstype would need a case of its own.
      default:
        line.kind = IfKind::kBranching;
        SetBranching(decoded, line);
        mayReport |= line.conjunction != code::kAnd && line.conjunction != code::kOr;
        break;
    }
    ifLines_.push_back(line);
  }
  prepared.ifCount = static_cast<uint32_t>(ifLines_.size()) - prepared.firstIf;
  prepared.ordered = mayReport;
  LinkReferences(prepared);
}

// Items plus in plane 3 and minus in plane 5 at one location become one group with mask 40 and
// want 8. The search begins at the line's own first group, so lines do not share groups.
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
    // Tested before the masks change: plus and then minus in plane 3 finds the bit in mask with
    // another want. A repeated item with the same sign changes nothing.
    if ((group->mask & bit) != 0 && (group->want & bit) != want) group->never = true;
    group->mask |= bit;
    group->want |= want;
  }
  line.groupCount = static_cast<uint32_t>(groups_.size()) - line.firstGroup;

  // Each return from here on leaves flatCount at 0. All items are checked before the first is
  // written, so a line is flat as a whole or not at all.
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
  // Items at word position 1 and offsets -1 and 0 are stored as -1, 0, word position 1, with
  // flatRelative 2.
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
        // Offset 3 gives right 3 and left 0; offset -2 gives right 0 and left 2.
        flat.right = static_cast<uint8_t>(d > 0 ? d : 0);
        flat.left = static_cast<uint8_t>(d < 0 ? -d : 0);
        ++line.flatRelative;
      }
    }
  }
  // A line without items also ends with 0 here and so counts as not flat.
  line.flatCount = static_cast<uint8_t>(line.itemCount);
}

// Needs firstIf and ifCount to be set. Line numbers stored here count from the rule's firstIf, not
// from the start of ifLines_.
void PreparedRules::LinkReferences(PreparedRule& prepared) {
  // With lines labelled B, C, B, a reference to B from the fourth finds the third. As `end` itself
  // is left out, a line refers only to earlier ones: there are no cycles, and their costs are
  // already known.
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
        // Two groups, one of them at a search location, cost 1 + 1 + 9 = 11.
        cost[i] = 1;
        for (uint32_t g = 0; g < line.groupCount; ++g)
          cost[i] += 1 + perFocus(groups_[line.firstGroup + g].location);
        break;
      case IfKind::kAlpha:
        cost[i] = 2 + (line.allA ? alphabet_.featmax() / 2 : 0) + perFocus(line.locationA) +
                  perFocus(line.locationB);
        break;
      case IfKind::kCount:
        // A count from -3 to -1 costs 4 + 2 = 6.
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
  // Looks at lineA after the possible swap above, that is, at the line tested first.
  if (prepared.root >= 0) {
    const IfLine& root = ifLines_[prepared.firstIf + prepared.root];
    auto flat = [&](int16_t i) { return i >= 0 && ifLines_[prepared.firstIf + i].flatCount != 0; };
    prepared.flatFirst = root.kind == IfKind::kBranching && flat(root.lineA);
  }
}

// Ends its walk as DecodeIfLines does, but makes no groups and does not touch `ordered`, which
// speaks of the IF-part alone.
void PreparedRules::DecodeThenLines(PreparedRule& prepared) {
  prepared.firstThen = static_cast<uint32_t>(thenLines_.size());
  for (const TokenNode* node = prepared.rule->thenLines; node != nullptr;) {
    const DecodedLine decoded = DecodeLine(node, CountPlace::kAnyCode);
    if (!decoded.hasGlosstype) break;
    if (!IsThenGlosstype(decoded.glosstype)) {
      prepared.thenEndsUnknown = true;
      prepared.thenUnknownGlosstype = decoded.glosstype;
      break;
    }
    if (!decoded.complete) break;
    node = decoded.next;
    ThenLine line;
    switch (decoded.glosstype) {
      case code::kConstant:
        line.kind = ThenKind::kConstant;
        line.firstItem = static_cast<uint32_t>(thenItems_.size());
        line.itemCount = AddItems(decoded, thenItems_);
        break;
      case code::kAlpha:
        line.kind = ThenKind::kAlpha;
        SetAlpha(decoded, line);
        break;
      case code::kInsert:
        line.kind = ThenKind::kInsert;
        line.letter = decoded.letter;
        // Looked up once here, so the index is good only for the alphabet as prepared.
        line.letterIndex = alphabet_.FirstIndex(line.letter);
        line.locationA = Prepared(decoded.locationA);
        break;
      case code::kDelete:
        line.kind = ThenKind::kDelete;
        line.locationA = Prepared(decoded.locationA);
        break;
      // As in the IF-part, the last kind takes all that remains of the glosstypes let through.
      default:
        line.kind = ThenKind::kSwap;
        line.locationA = Prepared(decoded.locationA);
        line.locationB = Prepared(decoded.locationB);
        break;
    }
    thenLines_.push_back(line);
  }
  prepared.thenCount = static_cast<uint32_t>(thenLines_.size()) - prepared.firstThen;
}

}  // namespace kirvo
