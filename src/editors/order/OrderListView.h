#pragma once
// Drawing the ORDER list: its frame, then the rows of the page from the top row on, the
// highlighted one in the highlight colours (a rule's "P-" mark stays plain), and " ..." below
// the page when rows remain.
#include <cstddef>
#include <vector>

#include "editors/order/OrderRows.h"
#include "model/World.h"

namespace kirvo {

void DrawOrderList(World& world, const std::vector<OrderRow>& rows, OrderCursor cursor,
                   std::size_t pageLines);

}  // namespace kirvo
