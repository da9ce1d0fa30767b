#pragma once
// Reading token lists line by line. A line is its label, its glosstype and exactly the
// operands that glosstype prescribes, so a code is understood only by its place: the walker
// is the one place that knows the operand layout of every line kind.
//
// Lists may be faulty (a makeup file cut short, a line the reader could not finish): the
// walker never reads past the end of a list and says when a line ended early.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Model.h"

namespace kirvo {

// Codes of one list, front to back.
class TokenCursor {
 public:
  explicit TokenCursor(const TokenNode* node, const TokenNode* end = nullptr)
      : node_(node), end_(end) {}
  bool AtEnd() const { return node_ == end_; }
  std::optional<uint8_t> Peek() const {
    if (AtEnd()) return std::nullopt;
    return node_->code;
  }
  std::optional<uint8_t> Take() {
    if (AtEnd()) return std::nullopt;
    uint8_t c = node_->code;
    node_ = node_->next;
    return c;
  }
  const TokenNode* Node() const { return node_; }

 private:
  const TokenNode* node_;
  const TokenNode* end_;
};

// Codes a location takes, its type code included: three for a search location (75, sign,
// feature), two for any other.
int LocationLength(uint8_t type);

// A Count-type line's count code is 100 + n with n from 0; the reader stores no count when the
// file gave none, and then the next line's label follows at once, which is always below 100.
constexpr bool IsCountCode(uint8_t c) {
  return c >= 100;
}

struct LineSpan {
  const TokenNode* first = nullptr;  // the label
  const TokenNode* next = nullptr;   // the first code after the line (nullptr: end of list)
  bool complete = true;              // false when the list ended inside the line
  bool knownType = true;             // false for a glosstype outside 111..117
};

// The line that begins at `line`. A line of unknown glosstype cannot be measured: it then
// reaches to the end of the list.
LineSpan MeasureLine(const TokenNode* line);

// Every line of a list, in stored order.
std::vector<LineSpan> SplitLines(const TokenNode* list);

// The codes of a list, front to back.
std::vector<uint8_t> ListCodes(const TokenNode* list);

}  // namespace kirvo
