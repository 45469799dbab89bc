#pragma once
// Reads a fuzzer's bytes as the choices of a run: a byte, a number in a
// range, a slice. Past the end every read gives zero, so any input is a run.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vxk::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  std::size_t remaining() const { return empty() ? 0 : size_ - at_; }

  std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }
  /// Two bytes, the first the high one.
  std::uint16_t word() {
    const std::uint16_t high = byte();
    return static_cast<std::uint16_t>(high << 8 | byte());
  }
  /// A number from `low` to `high`, both included (high - low below 65536).
  int number(int low, int high) { return low + word() % (high - low + 1); }
  /// Up to `length` of the remaining bytes.
  std::string_view take(std::size_t length) {
    const std::size_t n = length < remaining() ? length : remaining();
    const std::string_view slice(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return slice;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace vxk::fuzz
