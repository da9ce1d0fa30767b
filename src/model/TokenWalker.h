#pragma once
// Whole token lists: their lines in stored order, and their bare codes.
#include <cstdint>
#include <vector>

#include "model/LineDecoder.h"
#include "model/Model.h"

namespace kirvo {

// Every line of a list, in stored order. The walk ends with a line the list cuts short or
// whose glosstype is unknown, since either reaches to the end of the list; a Count-type line
// without its count is cut short too, but the next line follows it at once.
std::vector<DecodedLine> SplitLines(const TokenNode* list);

// The codes of a list, front to back.
std::vector<uint8_t> ListCodes(const TokenNode* list);

}  // namespace kirvo
