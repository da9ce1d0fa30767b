/*
 * Builds rules and token lists in the model's arena and resets the model between loads. Tokens are
 * pushed at the head, so a list reads in the reverse of its pushing order. No node is freed
 * singly; Release gives the memory back by returning the arena to its mark.
 */
#include "model/Model.h"

#include "model/TokenCodes.h"

namespace kirvo {

void LoadedModel::Release() {
  arena.Release(mark);
  ReleaseRules();
  MakeupLoadAborted = false;
}

// Drops pointers and tables only; on its own it gives no arena memory back.
void LoadedModel::ReleaseRules() {
  ruleList_ = nullptr;
  ruleCount_ = 0;
  byName_.clear();
  CurrentRule = nullptr;
  lostFeatures_.clear();
  notLoaded_.clear();
  unreadMakeup = {};
  ClearOrderLists();
  // Off while a model is being filled, until MarkAsLoaded turns it on.
  countChanges_ = false;
  makeupChanges_.Clear();
  orderChanges_.Clear();
}

void LoadedModel::MarkAsLoaded() {
  makeupChanges_.Clear();
  orderChanges_.Clear();
  countChanges_ = true;
}

// The new rule is not yet in ruleList_ or byName_.
const RuleRecord* LoadedModel::CreateRule(std::string_view name, const TokenNode* ifLines,
                                          const TokenNode* thenLines) {
  RuleRecord* rule = arena.New<RuleRecord>();
  rule->name = name;
  rule->ifLines = ifLines;
  rule->thenLines = thenLines;
  return rule;
}

const RuleRecord* LoadedModel::NewRule(std::string_view name) {
  TokenNode* ifLines = nullptr;
  TokenNode* thenLines = nullptr;
  // Pushed front-first, so each line goes in reversed.
  for (uint8_t c : {uint8_t{code::LocationValue(0)}, code::kRelative, code::Feature(1), code::kPlus,
                    code::kConstant, code::IfLabel('A')})
    PushToken(*this, ifLines, c);
  for (uint8_t c : {uint8_t{code::LocationValue(0)}, code::kRelative, code::Feature(1), code::kPlus,
                    code::kConstant, code::ThenLabel(1)})
    PushToken(*this, thenLines, c);
  return CreateRule(name, ifLines, thenLines);
}

TokenNode* PushToken(LoadedModel& model, TokenNode*& list, uint8_t code) {
  TokenNode* node = model.arena.New<TokenNode>(TokenNode{code, list});
  list = node;
  return node;
}

// Copies rather than relinks, and reverses: 1, 2, 3 moved onto 9 gives 3, 2, 1, 9.
void MoveTokens(LoadedModel& model, TokenNode*& source, TokenNode*& destination) {
  for (TokenNode* n = source; n != nullptr; n = n->next) PushToken(model, destination, n->code);
  source = nullptr;
}

}  // namespace kirvo
