#pragma once
// Conventional memory of the emulated PC: blocks that programs allocate and
// hand to the firmware or a driver as segment:offset addresses.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "vxk/pc_services.h"

namespace vxk::platform {

class ConventionalMemory {
 public:
  /// Bytes available to allocations in all.
  static constexpr std::size_t kCapacity = 512 * 1024;

  /// A block of at least `bytes` bytes, zero-filled, starting at offset 0 of
  /// the returned segment; nullopt when memory is exhausted.
  std::optional<std::uint16_t> allocate(std::size_t bytes);
  /// Frees the block at `segment`; false (and nothing freed) when no block
  /// starts there.
  bool release(std::uint16_t segment);

  /// The `length` bytes at segment:offset, or an empty span when they do not
  /// lie wholly inside one allocated block.
  std::span<std::uint8_t> at(std::uint16_t segment, std::uint16_t offset, std::size_t length);

  std::size_t bytesInUse() const { return inUse_; }

 private:
  static constexpr std::uint16_t kFirstSegment = 0x2000;
  static constexpr std::uint32_t kLastParagraph = 0x9FFF;

  std::map<std::uint16_t, std::vector<std::uint8_t>> blocks_;  // by segment
  std::size_t inUse_ = 0;
};

}  // namespace vxk::platform
