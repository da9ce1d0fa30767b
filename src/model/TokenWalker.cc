/*
 * Flattens a linked token list into vectors: SplitLines hops line by line through DecodeLine,
 * ListCodes node by node; null gives an empty vector.
 */
#include "model/TokenWalker.h"

namespace kirvo {

std::vector<DecodedLine> SplitLines(const TokenNode* list) {
  std::vector<DecodedLine> lines;
  while (list != nullptr) {
    lines.push_back(DecodeLine(list));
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
