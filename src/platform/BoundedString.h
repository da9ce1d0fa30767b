#pragma once
// A string with a fixed maximum length, held in place. Storing a longer value keeps only its
// first N bytes, which is how names and value strings behave everywhere in a model.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kirvo {

template <std::size_t N>
class BoundedString {
 public:
  static constexpr std::size_t kMax = N;
  BoundedString() = default;
  BoundedString(std::string_view s) { Assign(s); }  // NOLINT: implicit by design

  BoundedString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  void Assign(std::string_view s) {
    len_ = static_cast<uint16_t>(std::min(s.size(), N));
    std::copy_n(s.data(), len_, data_);
  }
  // Appends what still fits.
  void Append(std::string_view s) {
    std::size_t room = N - len_;
    std::size_t n = std::min(room, s.size());
    std::copy_n(s.data(), n, data_ + len_);
    len_ = static_cast<uint16_t>(len_ + n);
  }
  void PushBack(char c) {
    if (len_ < N) data_[len_++] = c;
  }
  void Resize(std::size_t n, char fill = ' ') {
    n = std::min(n, N);
    for (std::size_t i = len_; i < n; ++i) data_[i] = fill;
    len_ = static_cast<uint16_t>(n);
  }
  void Clear() { len_ = 0; }

  std::string_view view() const { return {data_, len_}; }
  operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  std::size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  char& operator[](std::size_t i) { return data_[i]; }
  char operator[](std::size_t i) const { return data_[i]; }

  friend bool operator==(const BoundedString& a, const BoundedString& b) {
    return a.view() == b.view();
  }
  friend bool operator==(const BoundedString& a, std::string_view b) { return a.view() == b; }

 private:
  uint16_t len_ = 0;
  char data_[N];
};

}  // namespace kirvo
