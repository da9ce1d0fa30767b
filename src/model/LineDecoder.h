#pragma once
// Decoding rule lines. A line is its label, its glosstype and exactly the operands that the
// glosstype prescribes; a code means something only by its place in the line, so this is the
// one place that knows where each operand of every line kind stands in a token list. Whatever
// reads rule lines (the derivation's preparation, the makeup writer, the feature carry-over,
// the editors' line tables) takes them from here rather than walking the codes itself.
//
// The codes of a line, in list order, and the fields they land in:
//
//   every line      label, glosstype
//   Constant-type   items: sign, feature, location; repeated while the code after a location
//                   is a sign (121 or 122), so the next line's label or the end of the list
//                   ends the line
//   Alpha-type      featureA, locationA, relation, featureB, locationB
//   Count-type      sign, featureA, locationA (from), locationB (to), comparison, count
//   Branching-type  refA, conjunction, refB
//   INSERT          letter, locationA
//   DELETE          locationA
//   SWAP            locationA, locationB
//
// A location is its type code, then its value code (73 and 74, and any faulty type code),
// or for a search location (75) its sign code and its feature code: see DecodedLocation.
// Each field holds the code exactly as stored; what a code means is for the caller to say.
// The rows of the editor's line tables are these codes in this order, label first, with a
// search location folded into two cells (75, then the feature code plus 200 for a minus);
// model/LineKindCells names the cell of each.
//
// Lists may be faulty (a makeup file cut short, a damaged or half-built list): the decoder
// never reads past the end of a list and says how far a line got. It allocates nothing.
//
// The nodes that hold feature codes (a Constant-type item's feature, featureA and featureB,
// the feature of every search location) are what must be recoded when the alphabet's
// features move: ForEachFeaturePlace hands them over as the decoder meets them, so that a
// letter after INSERT, a location value or a count is never taken for a feature.
#include <cstdint>
#include <iterator>

#include "model/Model.h"
#include "model/TokenCodes.h"

namespace kirvo {

// The glosstypes each part of a rule may hold.
constexpr bool IsIfGlosstype(uint8_t g) {
  return g >= code::kConstant && g <= code::kBranching;
}
constexpr bool IsThenGlosstype(uint8_t g) {
  return g == code::kConstant || g == code::kAlpha || (g >= code::kInsert && g <= code::kSwap);
}
constexpr bool IsKnownGlosstype(uint8_t g) {
  return g >= code::kConstant && g <= code::kSwap;
}

struct DecodedLocation {
  uint8_t type = 0;     // the code in the type's place: 73, 74, 75, or a faulty one
  uint8_t value = 0;    // the value code, (60 + n) mod 256; of a search location its sign code
  uint8_t feature = 0;  // a search location's feature code
  uint8_t held = 0;     // how many of its codes the list holds, the type code included

  bool IsSearch() const { return type == code::kSearch; }
  int Length() const { return IsSearch() ? 3 : 2; }
  bool Whole() const { return held != 0 && held == Length(); }
  // n of a word position, d of a relative location.
  int Offset() const { return code::LocationOffset(value); }
};

struct DecodedItem {
  uint8_t sign = 0;
  uint8_t feature = 0;
  DecodedLocation location;
};

// The code after the comparison of a Count-type line. The makeup reader stores no count when
// the file gave none, and then the next line's label, which is always below 100, follows at
// once.
enum class CountPlace : uint8_t {
  kCountCodes,  // only 100 + n is a count; a line without one is cut short before the label
  kAnyCode,     // whatever code stands there is the count (the derivation reads it so)
};

// The Constant-type items of a line that the list holds in full.
class DecodedItems {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = DecodedItem;
    using difference_type = std::ptrdiff_t;
    using pointer = const DecodedItem*;
    using reference = const DecodedItem&;

    Iterator(const TokenNode* node, uint32_t left) : next_(node), left_(left) { Read(); }
    const DecodedItem& operator*() const { return item_; }
    const DecodedItem* operator->() const { return &item_; }
    Iterator& operator++() {
      --left_;
      Read();
      return *this;
    }
    bool operator==(const Iterator& other) const { return left_ == other.left_; }

   private:
    inline void Read();
    const TokenNode* next_;
    uint32_t left_;
    DecodedItem item_;
  };

  DecodedItems(const TokenNode* first, uint32_t count) : first_(first), count_(count) {}
  Iterator begin() const { return Iterator(first_, count_); }
  Iterator end() const { return Iterator(nullptr, 0); }

 private:
  const TokenNode* first_;
  uint32_t count_;
};

struct DecodedLine {
  const TokenNode* first = nullptr;  // the label
  // The first code after the line; nullptr at the end of the list. A line of unknown
  // glosstype cannot be measured and reaches to the end of the list.
  const TokenNode* next = nullptr;
  uint8_t label = 0;
  bool hasGlosstype = false;  // false: the list ends right after the label
  uint8_t glosstype = 0;
  bool knownType = false;  // 111 to 117
  bool complete = false;   // the list holds every operand of the line
  // Operands held in full, counted in the order of the table above, a Constant-type line's
  // three per item. Of a line cut short, operand number `held` (from 0) is the first one it
  // lacks; when that is a location, the location's own `held` tells how far it got.
  uint32_t held = 0;

  // Constant-type.
  const TokenNode* items = nullptr;  // the sign of the first item
  uint32_t itemCount = 0;            // items held in full
  DecodedItem last;                  // the last item read, or the one the list ended in

  uint8_t sign = 0;        // Count
  uint8_t featureA = 0;    // Alpha, Count
  uint8_t featureB = 0;    // Alpha
  uint8_t relation = 0;    // Alpha: 71 or 72
  uint8_t comparison = 0;  // Count: 90 to 93
  bool hasCount = false;   // Count: false when the count place holds none (see CountPlace)
  uint8_t count = 0;       // Count: 100 + n
  DecodedLocation locationA, locationB;
  uint8_t refA = 0, conjunction = 0, refB = 0;  // Branching: 140 + label, 81 or 82
  uint8_t letter = 0;                           // INSERT: the letter's own code

  DecodedItems Items() const { return DecodedItems(items, itemCount); }
};

// The line that starts at `line` (nullptr: no line, nothing held).
inline DecodedLine DecodeLine(const TokenNode* line,
                              CountPlace countPlace = CountPlace::kCountCodes);

// Decodes the line as DecodeLine does, calling place(node) for every node of it that holds a
// feature code, in list order.
template <class Place>
DecodedLine ForEachFeaturePlace(const TokenNode* line, Place&& place);

// ---- How it is done. Inline, since preparing the rules decodes every line of the model
// and a call per code would cost more than the reading itself; nothing else uses these.

namespace line_decoding {

inline bool IsSign(uint8_t c) {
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

// The visitor of feature places when nobody asks for them.
struct NoPlaces {
  void operator()(const TokenNode*) const {}
};

template <class Place>
bool ReadLocation(Reader& r, DecodedLocation& location, Place& place) {
  location = DecodedLocation{};
  if (!r.Take(location.type)) return false;
  location.held = 1;
  if (!r.Take(location.value)) return false;
  location.held = 2;
  if (!location.IsSearch()) return true;
  const TokenNode* feature = r.Node();
  if (!r.Take(location.feature)) return false;
  place(feature);
  location.held = 3;
  return true;
}

// One operand, counted when the list holds it in full.
template <class Place>
class Operands {
 public:
  Operands(Reader& r, uint32_t& held, Place& place) : r_(r), held_(held), place_(place) {}
  bool operator()(uint8_t& code) { return Count(r_.Take(code)); }
  bool operator()(DecodedLocation& location) { return Count(ReadLocation(r_, location, place_)); }
  bool Feature(uint8_t& code) {
    const TokenNode* node = r_.Node();
    if (!r_.Take(code)) return false;
    place_(node);
    return Count(true);
  }
  bool Item(DecodedItem& item) {
    item = DecodedItem{};
    return (*this)(item.sign) && Feature(item.feature) && (*this)(item.location);
  }

 private:
  bool Count(bool whole) {
    if (whole) ++held_;
    return whole;
  }
  Reader& r_;
  uint32_t& held_;
  Place& place_;
};

template <class Place>
bool ReadOperands(Reader& r, DecodedLine& l, CountPlace countPlace, Place& place) {
  Operands<Place> take(r, l.held, place);
  switch (l.glosstype) {
    case code::kConstant:
      l.items = r.Node();
      do {
        if (!take.Item(l.last)) return false;
        ++l.itemCount;
      } while (r.SignFollows());
      return true;
    case code::kAlpha:
      return take.Feature(l.featureA) && take(l.locationA) && take(l.relation) &&
             take.Feature(l.featureB) && take(l.locationB);
    case code::kCount:
      if (!(take(l.sign) && take.Feature(l.featureA) && take(l.locationA) && take(l.locationB) &&
            take(l.comparison)))
        return false;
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

template <class Place>
DecodedLine ReadLine(const TokenNode* line, CountPlace countPlace, Place& place) {
  DecodedLine l;
  l.first = line;
  Reader r(line);
  if (!r.Take(l.label)) return l;
  l.hasGlosstype = r.Take(l.glosstype);
  l.knownType = l.hasGlosstype && IsKnownGlosstype(l.glosstype);
  if (l.knownType) {
    l.complete = ReadOperands(r, l, countPlace, place);
    l.next = r.Node();
  }
  return l;
}

}  // namespace line_decoding

inline void DecodedItems::Iterator::Read() {
  if (left_ == 0) return;
  line_decoding::Reader r(next_);
  uint32_t held = 0;
  line_decoding::NoPlaces none;
  line_decoding::Operands<line_decoding::NoPlaces>(r, held, none).Item(item_);
  next_ = r.Node();
}

inline DecodedLine DecodeLine(const TokenNode* line, CountPlace countPlace) {
  line_decoding::NoPlaces none;
  return line_decoding::ReadLine(line, countPlace, none);
}

template <class Place>
DecodedLine ForEachFeaturePlace(const TokenNode* line, Place&& place) {
  return line_decoding::ReadLine(line, CountPlace::kCountCodes, place);
}

}  // namespace kirvo
