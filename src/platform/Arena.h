#pragma once
// The heap of one loaded model: objects are allocated one after another and dropped all
// together by going back to a mark. Only trivially destructible objects live here, so
// releasing never has to run a destructor.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace kirvo {

class Arena {
 public:
  struct Mark {
    std::size_t block = 0;
    std::size_t offset = 0;
    friend bool operator==(const Mark&, const Mark&) = default;
  };

  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  template <class T, class... Args>
  T* New(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena objects are never destroyed");
    void* p = Allocate(sizeof(T), alignof(T));
    return new (p) T(std::forward<Args>(args)...);
  }

  void* Allocate(std::size_t size, std::size_t align);

  Mark GetMark() const { return Mark{current_, offset_}; }
  // Drops everything allocated after the mark. The blocks are kept for reuse.
  void Release(Mark mark);
  void ReleaseAll() { Release(Mark{}); }

  // Bytes handed out since the arena was empty.
  std::size_t BytesUsed() const;

 private:
  static constexpr std::size_t kBlockSize = 64 * 1024;
  struct Block {
    std::unique_ptr<std::byte[]> data;
    std::size_t size;
  };
  std::vector<Block> blocks_;
  std::size_t current_ = 0;  // index of the block being filled
  std::size_t offset_ = 0;   // bytes used in it
};

}  // namespace kirvo
