#include "model/TokenWalker.h"

#include "model/TokenCodes.h"

namespace kirvo {

int LocationLength(uint8_t type) {
  return type == code::kSearch ? 3 : 2;
}

namespace {

// Skips one location; false when the list ended inside it.
bool SkipLocation(TokenCursor& c) {
  auto type = c.Take();
  if (!type) return false;
  for (int i = 1; i < LocationLength(*type); ++i)
    if (!c.Take()) return false;
  return true;
}

bool SkipCodes(TokenCursor& c, int n) {
  for (int i = 0; i < n; ++i)
    if (!c.Take()) return false;
  return true;
}

bool IsSign(std::optional<uint8_t> c) {
  return c == code::kPlus || c == code::kMinus;
}

// Skips the operands of a line whose glosstype has been taken.
bool SkipOperands(TokenCursor& c, uint8_t glosstype) {
  switch (glosstype) {
    case code::kConstant:
      do {
        if (!SkipCodes(c, 2) || !SkipLocation(c)) return false;
      } while (IsSign(c.Peek()));
      return true;
    case code::kAlpha:
      return SkipCodes(c, 1) && SkipLocation(c) && SkipCodes(c, 2) && SkipLocation(c);
    case code::kCount:
      if (!SkipCodes(c, 2) || !SkipLocation(c) || !SkipLocation(c) || !SkipCodes(c, 1))
        return false;
      if (!c.Peek() || !IsCountCode(*c.Peek())) return false;
      c.Take();
      return true;
    case code::kBranching:
      return SkipCodes(c, 3);
    case code::kInsert:
      return SkipCodes(c, 1) && SkipLocation(c);
    case code::kDelete:
      return SkipLocation(c);
    case code::kSwap:
      return SkipLocation(c) && SkipLocation(c);
    default:
      return false;
  }
}

}  // namespace

LineSpan MeasureLine(const TokenNode* line) {
  LineSpan span;
  span.first = line;
  TokenCursor c(line);
  c.Take();  // label
  auto glosstype = c.Take();
  if (!glosstype) {
    span.complete = false;
  } else if (*glosstype < code::kConstant || *glosstype > code::kSwap) {
    span.knownType = false;
    span.complete = false;
    while (c.Take()) {
    }
  } else {
    span.complete = SkipOperands(c, *glosstype);
  }
  span.next = c.Node();
  return span;
}

std::vector<LineSpan> SplitLines(const TokenNode* list) {
  std::vector<LineSpan> lines;
  while (list != nullptr) {
    lines.push_back(MeasureLine(list));
    list = lines.back().next;
  }
  return lines;
}

std::vector<uint8_t> ListCodes(const TokenNode* list) {
  std::vector<uint8_t> codes;
  for (; list != nullptr; list = list->next) codes.push_back(list->code);
  return codes;
}

}  // namespace kirvo
