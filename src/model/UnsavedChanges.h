#pragma once
// Whether what memory holds of one model file differs from the file: every operation that
// changes what the file would hold counts, and a load or a successful save clears the count.
// The guards that give up the model in memory ask this before anything goes.
#include <cstdint>

namespace kirvo {

class UnsavedChanges {
 public:
  void Count() { ++count_; }
  void Clear() { count_ = 0; }
  bool Any() const { return count_ != 0; }

 private:
  uint64_t count_ = 0;
};

}  // namespace kirvo
