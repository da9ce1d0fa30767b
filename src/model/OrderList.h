#pragma once
// The order lists, and the one walk of PhonologicalList and PersistentList together: a
// phonological node is persistent when its rule is the rule of the next not yet paired
// PersistentList node, and that node is then paired with it. So a rule listed twice takes
// its mark on the first listing the walk reaches while that mark is next. The model's mark
// operations, the order writer and the order editor's rows all see the marks through this
// walk, so that they can never pair the lists differently.
//
// The walk holds pointers into the lists: it is valid until the next change of either.
#include <cstddef>
#include <iterator>

namespace kirvo {

struct RuleRecord;

struct OrderNode {
  const RuleRecord* rule;
  const OrderNode* next;
};

struct OrderList {
  const OrderNode* head = nullptr;
  const OrderNode* tail = nullptr;
  bool empty() const { return head == nullptr; }
};

struct PairedOrderNode {
  const OrderNode* node = nullptr;  // of PhonologicalList
  const OrderNode* mark = nullptr;  // the PersistentList node paired with it, or none
  bool persistent() const { return mark != nullptr; }
};

class PersistentPairing {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PairedOrderNode;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = PairedOrderNode;

    Iterator() = default;
    Iterator(const OrderNode* node, const OrderNode* next) : node_(node), next_(next) {}
    PairedOrderNode operator*() const { return {node_, Pairs() ? next_ : nullptr}; }
    Iterator& operator++() {
      if (Pairs()) next_ = next_->next;
      node_ = node_->next;
      return *this;
    }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }

   private:
    bool Pairs() const { return next_ != nullptr && next_->rule == node_->rule; }
    const OrderNode* node_ = nullptr;
    const OrderNode* next_ = nullptr;  // the next not yet paired PersistentList node
  };

  PersistentPairing(const OrderList& phonological, const OrderList& persistent)
      : phonological_(phonological), persistent_(persistent) {}
  Iterator begin() const { return {phonological_.head, persistent_.head}; }
  Iterator end() const { return {}; }

 private:
  const OrderList& phonological_;
  const OrderList& persistent_;
};

}  // namespace kirvo
