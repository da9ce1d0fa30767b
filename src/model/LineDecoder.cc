/*
 * Turns a rule line's linked codes into a DecodedLine. DecodeLine takes the label and glosstype,
 * then ReadOperands picks the operand sequence, with one Reader moving through the list and
 * Operands counting what was read whole. At the first missing code the reading stops, and the
 * fields filled so far stay available along with the counts.
 */
#include "model/LineDecoder.h"

namespace kirvo {

namespace {

bool IsSign(uint8_t c) {
  return c == code::kPlus || c == code::kMinus;
}

// Codes of one list, front to back, never past its end.
class Reader {
 public:
  explicit Reader(const TokenNode* node) : node_(node) {}
  bool Take(uint8_t& c) {
    if (node_ == nullptr) return false;
    c = node_->code;
    node_ = node_->next;
    return true;
  }
  bool SignFollows() const { return node_ != nullptr && IsSign(node_->code); }
  bool CountFollows() const { return node_ != nullptr && node_->code >= code::kCountBase; }
  const TokenNode* Node() const { return node_; }

 private:
  const TokenNode* node_;
};

bool ReadLocation(Reader& r, DecodedLocation& location) {
  // Cleared first, so a location cut short shows no codes from the item read before it.
  location = DecodedLocation{};
  if (!r.Take(location.type)) return false;
  location.held = 1;
  if (!r.Take(location.value)) return false;
  location.held = 2;
  if (!location.IsSearch()) return true;
  if (!r.Take(location.feature)) return false;
  location.held = 3;
  return true;
}

// One operand, counted when the list holds it in full.
class Operands {
 public:
  Operands(Reader& r, uint32_t& held) : r_(r), held_(held) {}
  bool operator()(uint8_t& code) { return Count(r_.Take(code)); }
  bool operator()(DecodedLocation& location) { return Count(ReadLocation(r_, location)); }
  bool Item(DecodedItem& item) {
    item = DecodedItem{};
    return (*this)(item.sign) && (*this)(item.feature) && (*this)(item.location);
  }

 private:
  bool Count(bool whole) {
    // Callers chain operands with &&, so counting stops at the first failure and held is also the
    // index of the missing operand.
    if (whole) ++held_;
    return whole;
  }
  Reader& r_;
  uint32_t& held_;
};

bool ReadOperands(Reader& r, DecodedLine& l, CountPlace countPlace) {
  Operands take(r, l.held);
  switch (l.glosstype) {
    case code::kConstant:
      l.items = r.Node();
      // At least one item is required. Two items with two-code locations take eight codes and give
      // itemCount 2 and held 6; a third cut short leaves itemCount at 2 and its partial codes in
      // last.
      do {
        if (!take.Item(l.last)) return false;
        ++l.itemCount;
      } while (r.SignFollows());
      return true;
    case code::kAlpha:
      return take(l.featureA) && take(l.locationA) && take(l.relation) && take(l.featureB) &&
             take(l.locationB);
    case code::kCount:
      if (!(take(l.sign) && take(l.featureA) && take(l.locationA) && take(l.locationB) &&
            take(l.comparison)))
        return false;
      // Checked without taking the code, so that l.next still points at the following line's
      // label.
      if (countPlace == CountPlace::kCountCodes && !r.CountFollows()) return false;
      l.hasCount = take(l.count);
      return l.hasCount;
    case code::kBranching:
      return take(l.refA) && take(l.conjunction) && take(l.refB);
    case code::kInsert:
      return take(l.letter) && take(l.locationA);
    case code::kDelete:
      return take(l.locationA);
    case code::kSwap:
      return take(l.locationA) && take(l.locationB);
    default:
      return false;
  }
}

}  // namespace

void DecodedItems::Iterator::Read() {
  // The end iterator has no node to read. Otherwise the item is whole, since itemCount counts only
  // such items, and the result needs no check.
  if (left_ == 0) return;
  Reader r(next_);
  uint32_t held = 0;
  Operands(r, held).Item(item_);
  next_ = r.Node();
}

DecodedLine DecodeLine(const TokenNode* line, CountPlace countPlace) {
  DecodedLine l;
  l.first = line;
  Reader r(line);
  if (!r.Take(l.label)) return l;
  l.hasGlosstype = r.Take(l.glosstype);
  l.knownType = l.hasGlosstype && IsKnownGlosstype(l.glosstype);
  // Without a known glosstype the line's length can't be told, so next stays null and a walk over
  // the list ends here.
  if (l.knownType) {
    l.complete = ReadOperands(r, l, countPlace);
    l.next = r.Node();
  }
  return l;
}

}  // namespace kirvo
