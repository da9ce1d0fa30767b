/*
 * Hands out memory by advancing current_ and offset_ through a list of blocks; Release only moves
 * them back, so later allocations overwrite what followed the mark.
 */
#include "platform/Arena.h"

#include <algorithm>

namespace kirvo {

void* Arena::Allocate(std::size_t size, std::size_t align) {
  for (;;) {
    if (current_ < blocks_.size()) {
      Block& b = blocks_[current_];
      // Rounds up to the alignment, which must be a power of two: offset 13 with align 8 starts at
      // 16.
      std::size_t start = (offset_ + align - 1) & ~(align - 1);
      if (start + size <= b.size) {
        offset_ = start + size;
        return b.data.get() + start;
      }
      // Asking for size + align ensures the retry at offset 0 fits.
      if (current_ + 1 < blocks_.size() && blocks_[current_ + 1].size >= size + align) {
        ++current_;
        offset_ = 0;
        continue;
      }
    }
    std::size_t bytes = std::max(kBlockSize, size + align);
    if (current_ + 1 < blocks_.size() || (current_ < blocks_.size())) {
      // Drop the kept blocks after this one: they are too small for this request.
      blocks_.resize(current_ + 1);
      blocks_.push_back(Block{std::make_unique<std::byte[]>(bytes), bytes});
      ++current_;
    } else {
      blocks_.push_back(Block{std::make_unique<std::byte[]>(bytes), bytes});
      current_ = blocks_.size() - 1;
    }
    offset_ = 0;
  }
}

void Arena::Release(Mark mark) {
  current_ = mark.block;
  offset_ = mark.offset;
}

std::size_t Arena::BytesUsed() const {
  std::size_t used = 0;
  // Blocks before the current one count whole, unused tails included.
  for (std::size_t i = 0; i < current_ && i < blocks_.size(); ++i) used += blocks_[i].size;
  return used + offset_;
}

}  // namespace kirvo
