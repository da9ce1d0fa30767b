// The changes of the order lists. PersistentList holds no positions of its own: its nodes
// are paired with PHONOLOGICAL nodes by walking both lists together, so every change of
// PhonologicalList that could move a mark to another row changes PersistentList with it.
#include <cassert>

#include "model/LoadedModel.h"

namespace kirvo {

namespace {

// Gives null when node is the head, but the tail when node is not in the list at all, so callers
// make sure of membership first.
const OrderNode* Before(const OrderList& list, const OrderNode* node) {
  const OrderNode* prev = nullptr;
  for (const OrderNode* n = list.head; n != nullptr && n != node; n = n->next) prev = n;
  return prev;
}

bool Holds(const OrderList& list, const OrderNode* node) {
  for (const OrderNode* n = list.head; n != nullptr; n = n->next)
    if (n == node) return true;
  return false;
}

}  // namespace

// The check compares addresses: callers must pass one of the model's four lists itself, since a
// copy with the same nodes fails it.
OrderList& LoadedModel::Own(const OrderList& list) {
  assert(&list == &etymonOrtho_ || &list == &phonological_ || &list == &persistent_ ||
         &list == &reflexOrtho_);
  return const_cast<OrderList&>(list);
}

void LoadedModel::ClearOrderLists() {
  etymonOrtho_ = {};
  phonological_ = {};
  persistent_ = {};
  reflexOrtho_ = {};
  Changed();
  OrderChanged();
}

void LoadedModel::AppendOrder(const OrderList& list, const RuleRecord* rule) {
  InsertOrder(list, list.tail, rule);
}

// A null after puts the node in front. In an empty list the tail is null too, so the same call
// sets both head and tail; that is how AppendOrder starts a list.
const OrderNode* LoadedModel::InsertOrder(const OrderList& list, const OrderNode* after,
                                          const RuleRecord* rule) {
  OrderList& l = Own(list);
  OrderNode* node = arena.New<OrderNode>(OrderNode{rule, after ? after->next : l.head});
  if (after != nullptr) {
    Edit(after).next = node;
  } else {
    l.head = node;
  }
  if (l.tail == after) l.tail = node;
  Changed();
  OrderChanged();
  return node;
}

// prev must be the direct predecessor, null for the head. The node's own next is left as it was,
// so a loop standing on it can still step on, as DeleteRule does. Callers report the change.
void LoadedModel::UnlinkNode(OrderList& list, const OrderNode* node, const OrderNode* prev) {
  if (prev != nullptr) {
    Edit(prev).next = node->next;
  } else {
    list.head = node->next;
  }
  if (list.tail == node) list.tail = prev;
}

// Needs a successor of a. Nodes are relinked and their rules stay put, so a pointer to a row still
// means the same rule afterwards: p, a, b, c becomes p, b, a, c.
void LoadedModel::Exchange(OrderList& list, const OrderNode* a) {
  const OrderNode* b = a->next;
  const OrderNode* prev = Before(list, a);
  if (prev != nullptr) {
    Edit(prev).next = b;
  } else {
    list.head = b;
  }
  // Must come before b is pointed at a, or a would take itself as its successor and the rest of
  // the list would be lost.
  Edit(a).next = b->next;
  Edit(b).next = a;
  if (list.tail == b) list.tail = a;
}

void LoadedModel::RemoveOrder(const OrderList& list, const OrderNode* node) {
  OrderList& l = Own(list);
  if (!Holds(l, node)) return;
  if (&l == &phonological_) {
    // The mark is looked up while the row is still linked, since the pairing is found by walking
    // both lists.
    if (const OrderNode* own = PersistentMark(node))
      UnlinkNode(persistent_, own, Before(persistent_, own));
  }
  UnlinkNode(l, node, Before(l, node));
  Changed();
  OrderChanged();
}

bool LoadedModel::MoveOrderUp(const OrderList& list, const OrderNode* node) {
  if (!Holds(list, node) || node == list.head) return false;
  // Moving a row up is moving the row above it down, so the handling of marks stands in one place.
  // The head was turned away above, so there is a predecessor.
  return MoveOrderDown(list, Before(list, node));
}

bool LoadedModel::MoveOrderDown(const OrderList& list, const OrderNode* node) {
  OrderList& l = Own(list);
  if (node->next == nullptr || !Holds(l, node)) return false;
  // With one mark or none in the two rows, the marks keep their order among themselves and
  // PersistentList stays as it is. Both marks are looked up before either list changes.
  if (&l == &phonological_) {
    // Two marked rows have adjacent marks; exchanged, each mark stays with its rule.
    const OrderNode* markA = PersistentMark(node);
    const OrderNode* markB = PersistentMark(node->next);
    if (markA != nullptr && markB != nullptr) Exchange(persistent_, markA);
  }
  Exchange(l, node);
  Changed();
  OrderChanged();
  return true;
}

// Besides the row's own mark this collects the last mark above it. With rows A, B, C and marks on
// A and C, asking for B gives no mark and A's mark as before, so a new mark for B goes between the
// two.
LoadedModel::Pairing LoadedModel::PairingAt(const OrderNode* phonological) const {
  Pairing at;
  for (const PairedOrderNode paired : PhonologicalPairing()) {
    if (paired.node == phonological) {
      at.found = true;
      at.mark = paired.mark;
      return at;
    }
    if (paired.persistent()) at.before = paired.mark;
  }
  return at;
}

// Null means either an unmarked row or a node that is not in the list; MarkPersistent has to tell
// these apart and so asks PairingAt itself.
const OrderNode* LoadedModel::PersistentMark(const OrderNode* phonological) const {
  return PairingAt(phonological).mark;
}

bool LoadedModel::MarkPersistent(const OrderNode* phonological) {
  const Pairing at = PairingAt(phonological);
  if (!at.found || at.mark != nullptr) return false;
  // Right after the last mark paired above it, so that the rows below keep theirs.
  InsertOrder(persistent_, at.before, phonological->rule);
  return true;
}

// Goes by rule and not by row: the first mark of the rule is taken out, and further marks of the
// same rule stay.
bool LoadedModel::UnmarkPersistent(const RuleRecord* rule) {
  const OrderNode* prev = nullptr;
  for (const OrderNode* n = persistent_.head; n != nullptr; prev = n, n = n->next) {
    if (n->rule != rule) continue;
    UnlinkNode(persistent_, n, prev);
    Changed();
    OrderChanged();
    return true;
  }
  return false;
}

const RuleRecord* LoadedModel::RuleNotLoaded(std::string_view name) {
  auto it = notLoaded_.find(name);
  // The record is created on the first request for a name; later requests get the same one, so its
  // entries can be compared by pointer.
  if (it == notLoaded_.end()) it = notLoaded_.emplace(std::string(name), CreateRule(name)).first;
  return it->second;
}

}  // namespace kirvo
