#include "model/Model.h"

#include "model/TokenCodes.h"

namespace kirvo {

void LoadedModel::Release() {
  arena.Release(mark);
  RuleList = nullptr;
  CurrentRule = nullptr;
  RuleCount = 0;
  ClearOrderLists();
  MakeupLoadAborted = false;
  ++revision;
}

void LoadedModel::ClearOrderLists() {
  EtymonOrthoList = {};
  PhonologicalList = {};
  PersistentList = {};
  ReflexOrthoList = {};
  ++revision;
}

TokenNode* PushToken(LoadedModel& model, TokenNode*& list, uint8_t code) {
  TokenNode* node = model.arena.New<TokenNode>(TokenNode{code, list});
  list = node;
  return node;
}

void MoveTokens(LoadedModel& model, TokenNode*& source, TokenNode*& destination) {
  for (TokenNode* n = source; n != nullptr; n = n->next) PushToken(model, destination, n->code);
  source = nullptr;
}

RuleRecord* NewRule(LoadedModel& model, std::string_view name) {
  RuleRecord* rule = model.arena.New<RuleRecord>();
  rule->name = name;
  // Pushed front-first, so each line goes in reversed.
  for (uint8_t c : {uint8_t{code::LocationValue(0)}, code::kRelative, code::Feature(1),
                    code::kPlus, code::kConstant, code::IfLabel('A')})
    PushToken(model, rule->ifLines, c);
  for (uint8_t c : {uint8_t{code::LocationValue(0)}, code::kRelative, code::Feature(1),
                    code::kPlus, code::kConstant, code::ThenLabel(1)})
    PushToken(model, rule->thenLines, c);
  ++model.revision;
  return rule;
}

RuleRecord* FindRule(const LoadedModel& model, std::string_view name) {
  for (RuleRecord* r = model.RuleList; r != nullptr; r = r->next)
    if (r->name.view() == name) return r;
  return nullptr;
}

void AppendOrder(LoadedModel& model, OrderList& list, RuleRecord* rule) {
  OrderNode* node = model.arena.New<OrderNode>(OrderNode{rule, nullptr});
  if (list.tail) {
    list.tail->next = node;
  } else {
    list.head = node;
  }
  list.tail = node;
  ++model.revision;
}

bool InsertRuleSorted(LoadedModel& model, RuleRecord* rule) {
  ++model.revision;
  rule->next = rule->prev = nullptr;
  if (model.RuleList == nullptr) {
    model.RuleList = rule;
    return true;
  }
  std::string_view name = rule->name.view();
  if (name < model.RuleList->name.view()) {
    rule->next = model.RuleList;
    model.RuleList->prev = rule;
    model.RuleList = rule;
    return true;
  }
  RuleRecord* last = nullptr;
  RuleRecord* found = model.RuleList;
  while (found != nullptr && found->name.view() < name) {
    last = found;
    found = found->next;
  }
  if (found != nullptr && found->name.view() == name) return false;
  rule->prev = last;
  rule->next = found;
  last->next = rule;
  if (found) found->prev = rule;
  return true;
}

void NumberRules(LoadedModel& model) {
  uint32_t n = 0;
  for (RuleRecord* r = model.RuleList; r != nullptr; r = r->next) r->number = ++n;
  model.RuleCount = n;
  model.CurrentRule = nullptr;
  ++model.revision;
}

}  // namespace kirvo
