#pragma once
// The rules and order lists of the loaded model, and the one owner that changes them.
//
// Outside LoadedModel every rule and order node is seen const: the lists are read directly,
// in the engine's and the writers' plain loops, but only the operations below change them,
// and each of them bumps the revision, so that anything prepared from the rules (the
// engine's compiled form) knows when to rebuild. A rule is created unlinked (its lines built
// with PushToken and MoveTokens into plain lists first), handed to the model, and from then
// on changed only through it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/OrderList.h"
#include "model/UnsavedChanges.h"
#include "platform/Arena.h"
#include "platform/BoundedString.h"

namespace kirvo {

struct FeatureNameList;
struct RuleBeingEdited;

struct TokenNode {
  uint8_t code;
  TokenNode* next;
};

struct RuleRecord {
  BoundedString<255> name;
  // Position in RuleList, from 1. Wide enough that a makeup of any size keeps its numbering.
  uint32_t number = 0;
  const TokenNode* ifLines = nullptr;    // IF-lines, last line first; codes in reading order
  const TokenNode* thenLines = nullptr;  // THEN-lines, first line first
  const RuleRecord* next = nullptr;      // byte order of names
  const RuleRecord* prev = nullptr;
  // Run state, not part of the model: set by the derivation when the rule changed a word.
  mutable bool affected = false;
};

// A feature that a rule used and the alphabet no longer has: MARK stands in its place until
// the alphabet has the name again, the rule is edited or the model is released. The makeup
// writer writes the name, not MARK, so a save keeps what the rule said.
struct LostFeature {
  const RuleRecord* rule = nullptr;
  BoundedString<255> name;
  std::vector<const TokenNode*> nodes;  // where MARK now stands
  // Named so in the makeup file and missing from the alphabet when the rule was read, rather
  // than lost by an edit of the alphabet: the loading check has said so, and the runs go on
  // as they always did with such a rule.
  bool fromFile = false;
};

// What the makeup file holds beyond the rules in memory, when a fatal loading check stopped
// the reading with more of the file unread (or the file could not be read at all).
struct UnreadMakeup {
  bool any = false;
  std::size_t rulesRead = 0;
  std::string lastRule;  // the name of the rule the reading stopped in or after
  // When the reading stopped after a rule read whole: the bytes after its END line, which a save
  // writes back unchanged after the rules. Otherwise (it stopped inside a rule, whose rest cannot
  // be joined to what memory holds of it, or the file could not be read) no save may go over the
  // file.
  bool kept = false;
  std::string rest;
};

// Everything built for one loaded model lives in its arena and is dropped with it.
class LoadedModel {
 public:
  LoadedModel() = default;
  LoadedModel(const LoadedModel&) = delete;
  LoadedModel& operator=(const LoadedModel&) = delete;

  Arena arena;
  Arena::Mark mark;  // taken just before the makeup is loaded
  // The rule being loaded, written or edited; the operations clear it when its rule leaves.
  const RuleRecord* CurrentRule = nullptr;
  bool MakeupLoadAborted = false;
  // Set by the makeup reader; cleared with the rules.
  UnreadMakeup unreadMakeup;

 private:
  const RuleRecord* ruleList_ = nullptr;
  std::size_t ruleCount_ = 0;
  OrderList etymonOrtho_, phonological_, persistent_, reflexOrtho_;
  uint64_t revision_ = 0;
  // The linked rules by name, in the byte order of RuleList; each key views its rule's name.
  std::map<std::string_view, const RuleRecord*> byName_;
  std::vector<LostFeature> lostFeatures_;
  // Records of the rules the order names and RuleList lacks, by name.
  std::map<std::string, const RuleRecord*, std::less<>> notLoaded_;
  UnsavedChanges makeupChanges_, orderChanges_;
  bool countChanges_ = false;  // from the end of loading to the release of the rules
  const FeatureNameList* ruleFeatureNames_ = nullptr;
  RuleBeingEdited* ruleBeingEdited_ = nullptr;

 public:
  // Read-only views of the state above, read as plain fields by the engine's and the
  // writers' loops; only the operations below write what they show.
  const RuleRecord* const& RuleList = ruleList_;
  const std::size_t& RuleCount = ruleCount_;
  const OrderList& EtymonOrthoList = etymonOrtho_;
  const OrderList& PhonologicalList = phonological_;
  // The PHONOLOGICAL rows that carry the persistent mark, in their order. Which row carries
  // which mark is the walk of PhonologicalPairing below; the operations on PhonologicalList
  // keep the two in step.
  const OrderList& PersistentList = persistent_;
  const OrderList& ReflexOrthoList = reflexOrtho_;
  // Bumped by every change of rules or order.
  const uint64_t& revision = revision_;
  // In the order they were lost; one entry per rule and feature name.
  const std::vector<LostFeature>& LostFeatures = lostFeatures_;
  // Whether the rules and the order differ from NAME.MAK and NAME.ORD: counted by the
  // operations below once the model is loaded, cleared by a save.
  const UnsavedChanges& MakeupChanges = makeupChanges_;
  const UnsavedChanges& OrderChanges = orderChanges_;
  // While the alphabet editor changes the alphabet: the feature names the rules' codes refer
  // to, until they are carried over to the alphabet it leaves. None: the alphabet's own.
  const FeatureNameList* const& RuleFeatureNames = ruleFeatureNames_;
  // While the rule-line editor has a rule open: that rule and its tables (model/LineTables).
  RuleBeingEdited* const& RuleInEditor = ruleBeingEdited_;

  // PhonologicalList node by node, each with its persistent mark (model/OrderList.h).
  PersistentPairing PhonologicalPairing() const { return {phonological_, persistent_}; }

  // ---- Lifecycle

  void TakeMark() { mark = arena.GetMark(); }
  // Drops rules and order lists back to the mark.
  void Release();
  // Forgets every rule and order node without giving their memory back (the Rule Trace
  // keeps copies of what it needs, and the arena goes with the model). Nothing is unsaved
  // afterwards, and nothing counts until the next MarkAsLoaded.
  void ReleaseRules();
  void ClearOrderLists();
  // Loading has ended: memory holds what the files hold, and every change from here on is
  // counted as unsaved.
  void MarkAsLoaded();
  // The rules (the order) in memory are what NAME.MAK (NAME.ORD) now holds.
  void MakeupSaved() { makeupChanges_.Clear(); }
  void OrderSaved() { orderChanges_.Clear(); }
  // See RuleFeatureNames; the list must live until it is set back to none.
  void SetRuleFeatureNames(const FeatureNameList* names) { ruleFeatureNames_ = names; }
  // See RuleInEditor; the record must live until it is set back to none.
  void SetRuleInEditor(RuleBeingEdited* edit) { ruleBeingEdited_ = edit; }

  // ---- Rules

  // An unlinked rule with these lines.
  const RuleRecord* CreateRule(std::string_view name, const TokenNode* ifLines = nullptr,
                               const TokenNode* thenLines = nullptr);
  // An unlinked rule with the template body: IF "A: +feature1(*)", THEN "1: +feature1(*)".
  const RuleRecord* NewRule(std::string_view name);
  const RuleRecord* FindRule(std::string_view name) const;
  // Links the rule into RuleList in byte order of names, without numbering (loading numbers
  // once at the end). False (the rule stays unlinked) when a rule of that name is there.
  bool InsertRuleSorted(const RuleRecord* rule);
  // The same, numbered at once: what an editor does.
  bool LinkRule(const RuleRecord* rule);
  // Takes the rule out of RuleList; order nodes naming it stay.
  void UnlinkRule(const RuleRecord* rule);
  // Takes the rule out of RuleList and every order list.
  void DeleteRule(const RuleRecord* rule);
  void ReplaceLines(const RuleRecord* rule, const TokenNode* ifLines, const TokenNode* thenLines);
  // A linked rule moves to its new place in name order. False, and nothing changes, when
  // another rule has that name.
  bool RenameRule(const RuleRecord* rule, std::string_view name);
  // Numbers the rules 1, 2, 3 ... in list order and sets RuleCount, as loading ends; leaves
  // CurrentRule none.
  void NumberRules();

  // ---- Feature codes of rule lines (model/FeatureCarryOver carries them to a new alphabet)

  // The node of a rule line gets the feature code; false when it held that code already.
  bool RecodeFeature(const TokenNode* node, uint8_t featureCode);
  // The node now holds MARK for the rule's feature of that name, which the alphabet lost.
  void LoseFeature(const RuleRecord* rule, std::string_view name, const TokenNode* node);
  // The lost entry `index` is found again: its nodes get the feature code, and it goes.
  void RestoreLostFeature(std::size_t index, uint8_t featureCode);
  // The makeup reader stored MARK at the node for a feature the alphabet lacks: the name is
  // kept (in lower case) as a lost feature from the file.
  void KeepUnknownFeature(const RuleRecord* rule, std::string_view name, const TokenNode* node);
  // Whether a feature the rules use was lost by an edit of the alphabet (see LostFeature).
  bool AnyFeatureLostToAlphabet() const;

  // ---- Order lists

  // Links a node for the rule at the end of the list (any of the four: the order reader
  // fills PersistentList in step with PhonologicalList itself).
  void AppendOrder(const OrderList& list, const RuleRecord* rule);
  // Links a node for the rule right after `after`, or at the front when `after` is none.
  // A node inserted into PhonologicalList is not marked persistent.
  const OrderNode* InsertOrder(const OrderList& list, const OrderNode* after,
                               const RuleRecord* rule);
  // Unlinks the node; a persistent PHONOLOGICAL node takes its mark with it.
  void RemoveOrder(const OrderList& list, const OrderNode* node);
  // Exchanges the node with its neighbour in the list; false at the end of the list. When
  // both exchanged PHONOLOGICAL nodes are persistent, their marks change places too.
  bool MoveOrderUp(const OrderList& list, const OrderNode* node);
  bool MoveOrderDown(const OrderList& list, const OrderNode* node);
  // The PersistentList node paired with a PHONOLOGICAL node, or none.
  const OrderNode* PersistentMark(const OrderNode* phonological) const;
  // Marks a PHONOLOGICAL node persistent; false when it is marked already or is no
  // PHONOLOGICAL node.
  bool MarkPersistent(const OrderNode* phonological);
  // Removes the first mark of the rule in PersistentList; false when it has none.
  bool UnmarkPersistent(const RuleRecord* rule);
  // The record an order entry takes for a name that RuleList lacks (a rule the stopped makeup
  // did not reach, a rule deleted, a name spelt otherwise): one record per name, with no
  // lines, outside RuleList, so that the entry stays in the order and is written back. A rule
  // without IF-lines never applies, so the runs leave it out.
  const RuleRecord* RuleNotLoaded(std::string_view name);

 private:
  // Every record and node was made here, unconst; outside they are seen const only.
  static RuleRecord& Edit(const RuleRecord* rule) { return const_cast<RuleRecord&>(*rule); }
  static OrderNode& Edit(const OrderNode* node) { return const_cast<OrderNode&>(*node); }
  static TokenNode& Edit(const TokenNode* node) { return const_cast<TokenNode&>(*node); }
  OrderList& Own(const OrderList& list);
  // Where the walk of PhonologicalList and PersistentList together stands at a node: its
  // mark (none when unmarked) and the last mark paired above it.
  struct Pairing {
    bool found = false;
    const OrderNode* mark = nullptr;
    const OrderNode* before = nullptr;
  };
  Pairing PairingAt(const OrderNode* phonological) const;
  bool IsLinked(const RuleRecord* rule) const;
  void Unlink(RuleRecord& rule);
  static void UnlinkNode(OrderList& list, const OrderNode* node, const OrderNode* prev);
  // Two adjacent nodes a, a->next of the list become a->next, a.
  static void Exchange(OrderList& list, const OrderNode* a);
  void Renumber();
  void ForgetLostFeatures(const RuleRecord* rule);
  bool InOrder(const RuleRecord* rule) const;
  void Changed() { ++revision_; }
  void MakeupChanged() {
    if (countChanges_) makeupChanges_.Count();
  }
  void OrderChanged() {
    if (countChanges_) orderChanges_.Count();
  }
};

// For as long as it lives the model holds the value through one of its setters above
// (SetRuleFeatureNames, SetRuleInEditor), and none afterwards, however the scope is left.
template <typename T>
class HeldByModel {
 public:
  HeldByModel(LoadedModel& model, void (LoadedModel::*set)(T*), T& value)
      : model_(model), set_(set) {
    (model_.*set_)(&value);
  }
  ~HeldByModel() { (model_.*set_)(nullptr); }
  HeldByModel(const HeldByModel&) = delete;
  HeldByModel& operator=(const HeldByModel&) = delete;

 private:
  LoadedModel& model_;
  void (LoadedModel::*set_)(T*);
};

// Puts a node with the code at the front of the list: lists are built front-first.
TokenNode* PushToken(LoadedModel& model, TokenNode*& list, uint8_t code);
// Moves the codes of source onto the front of destination one by one, so a line collected in
// reverse arrives in reading order in front of what destination held. Source ends empty.
void MoveTokens(LoadedModel& model, TokenNode*& source, TokenNode*& destination);

}  // namespace kirvo
