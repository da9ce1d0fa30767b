// The changes of RuleList: the list stays doubly linked in byte order of names, and the name
// index finds every place in it without walking the list.
#include <cstddef>
#include <iterator>
#include <vector>

#include "model/LoadedModel.h"
#include "model/TokenCodes.h"

namespace kirvo {

const RuleRecord* LoadedModel::FindRule(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// The pointers are compared, not just the names: a record whose name is held by another record
// does not count as linked.
bool LoadedModel::IsLinked(const RuleRecord* rule) const {
  return FindRule(rule->name.view()) == rule;
}

// A name already taken fails before anything is touched. Numbers are left stale, so callers run
// Renumber afterwards.
bool LoadedModel::InsertRuleSorted(const RuleRecord* rule) {
  auto [at, added] = byName_.try_emplace(rule->name.view(), rule);
  if (!added) return false;
  Changed();
  MakeupChanged();
  RuleRecord& r = Edit(rule);
  // The neighbours come from the index: with A and C linked, a new B finds A before it and C after
  // it. The first entry has no predecessor to step back to, hence the test for begin.
  r.prev = at == byName_.begin() ? nullptr : std::prev(at)->second;
  auto after = std::next(at);
  r.next = after == byName_.end() ? nullptr : after->second;
  if (r.prev != nullptr) {
    Edit(r.prev).next = rule;
  } else {
    ruleList_ = rule;
  }
  if (r.next != nullptr) Edit(r.next).prev = rule;
  return true;
}

bool LoadedModel::LinkRule(const RuleRecord* rule) {
  if (!InsertRuleSorted(rule)) return false;
  Renumber();
  return true;
}

// The rule must be linked and still carry the name it was filed under, because the index entry is
// erased by name. Numbering and change reports are left to the callers.
void LoadedModel::Unlink(RuleRecord& rule) {
  byName_.erase(rule.name.view());
  if (rule.prev != nullptr) {
    Edit(rule.prev).next = rule.next;
  } else {
    ruleList_ = rule.next;
  }
  if (rule.next != nullptr) Edit(rule.next).prev = rule.prev;
  rule.next = rule.prev = nullptr;
}

void LoadedModel::UnlinkRule(const RuleRecord* rule) {
  if (!IsLinked(rule)) return;
  Unlink(Edit(rule));
  // Done here and not in Unlink, so that a rename, which unlinks and links again, keeps the
  // current rule.
  if (CurrentRule == rule) CurrentRule = nullptr;
  Renumber();
  Changed();
  MakeupChanged();
}

void LoadedModel::DeleteRule(const RuleRecord* rule) {
  // Does nothing for a record that is not linked, but its order nodes and lost features are still
  // removed below.
  UnlinkRule(rule);
  ForgetLostFeatures(rule);
  // A node of this rule that carries the persistent mark goes with its mark, so the marks of
  // the other rows keep their pairing.
  for (OrderList* list : {&etymonOrtho_, &phonological_, &persistent_, &reflexOrtho_}) {
    // prev stays put when a node is removed, so neighbouring nodes of the same rule come out
    // correctly: from X, R, R, Y both R are unlinked behind X.
    const OrderNode* prev = nullptr;
    for (const OrderNode* n = list->head; n != nullptr; n = n->next) {
      if (n->rule == rule) {
        UnlinkNode(*list, n, prev);
        OrderChanged();
      } else {
        prev = n;
      }
    }
  }
  Changed();
}

// Only the pointers are stored, so the token lists must live as long as the rule uses them.
void LoadedModel::ReplaceLines(const RuleRecord* rule, const TokenNode* ifLines,
                               const TokenNode* thenLines) {
  RuleRecord& r = Edit(rule);
  r.ifLines = ifLines;
  r.thenLines = thenLines;
  // The user has written the rule anew: what it lost is no longer there to be given back.
  ForgetLostFeatures(rule);
  Changed();
  MakeupChanged();
}

bool LoadedModel::RenameRule(const RuleRecord* rule, std::string_view name) {
  // Cut to 255 bytes before the lookup, so that the name compared is the one that will be stored:
  // two longer names with the same first 255 bytes collide here.
  const BoundedString<255> stored = name;
  const RuleRecord* holder = FindRule(stored.view());
  if (holder != nullptr && holder != rule) return false;
  const bool linked = IsLinked(rule);
  // Must happen under the old name, by which the index entry is found. The new name is known to be
  // free, so the insertion below succeeds.
  if (linked) Unlink(Edit(rule));
  Edit(rule).name = stored;
  if (linked) {
    InsertRuleSorted(rule);
    Renumber();
  }
  Changed();
  MakeupChanged();
  // The order file names its rules: under the new name they are other entries there.
  if (InOrder(rule)) OrderChanged();
  return true;
}

bool LoadedModel::RecodeFeature(const TokenNode* node, uint8_t featureCode) {
  if (node->code == featureCode) return false;
  Edit(node).code = featureCode;
  Changed();
  return true;
}

// The node's code becomes MARK while the entry remembers the name and the node. A second node with
// the same rule and name joins that entry, so one restore serves both.
void LoadedModel::LoseFeature(const RuleRecord* rule, std::string_view name,
                              const TokenNode* node) {
  RecodeFeature(node, code::kMark);
  const BoundedString<255> stored = name;
  for (LostFeature& lost : lostFeatures_) {
    if (!lost.fromFile && lost.rule == rule && lost.name == stored) {
      lost.nodes.push_back(node);
      return;
    }
  }
  lostFeatures_.push_back(LostFeature{rule, stored, {node}});
}

// Unlike LoseFeature, this leaves the node's code alone and reports no change. Only the letters A
// to Z are lowered, so "Voice" and "VOICE" share one entry.
void LoadedModel::KeepUnknownFeature(const RuleRecord* rule, std::string_view name,
                                     const TokenNode* node) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  const BoundedString<255> stored = std::string_view(lower);
  for (LostFeature& lost : lostFeatures_) {
    if (lost.fromFile && lost.rule == rule && lost.name == stored) {
      lost.nodes.push_back(node);
      return;
    }
  }
  lostFeatures_.push_back(LostFeature{rule, stored, {node}, true});
}

bool LoadedModel::AnyFeatureLostToAlphabet() const {
  for (const LostFeature& lost : lostFeatures_)
    if (!lost.fromFile) return true;
  return false;
}

// Erasing moves later entries down by one: after restoring index 2, the former entry 3 is at 2, so
// a caller going through the list must not step on.
void LoadedModel::RestoreLostFeature(std::size_t index, uint8_t featureCode) {
  if (index >= lostFeatures_.size()) return;
  for (const TokenNode* node : lostFeatures_[index].nodes) RecodeFeature(node, featureCode);
  lostFeatures_.erase(lostFeatures_.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
}

void LoadedModel::ForgetLostFeatures(const RuleRecord* rule) {
  std::erase_if(lostFeatures_, [rule](const LostFeature& lost) { return lost.rule == rule; });
}

// PersistentList is left out because its marks belong to rows of PhonologicalList, which is
// searched.
bool LoadedModel::InOrder(const RuleRecord* rule) const {
  for (const OrderList* list : {&etymonOrtho_, &phonological_, &reflexOrtho_})
    for (const OrderNode* n = list->head; n != nullptr; n = n->next)
      if (n->rule == rule) return true;
  return false;
}

// Numbers run from 1 in list order without gaps: when B goes from A, B, C, rule C changes from 3
// to 2. An empty list gives a count of 0.
void LoadedModel::Renumber() {
  uint32_t n = 0;
  for (const RuleRecord* r = ruleList_; r != nullptr; r = r->next) Edit(r).number = ++n;
  ruleCount_ = n;
}

void LoadedModel::NumberRules() {
  Renumber();
  CurrentRule = nullptr;
  Changed();
}

}  // namespace kirvo
