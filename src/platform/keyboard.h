#pragma once
// The BIOS keyboard type-ahead buffer.

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/pc_types.h"

namespace vxk::platform {

class KeyboardBuffer {
 public:
  /// The BIOS buffer holds 15 keys; further keys are dropped (the PC beeps).
  static constexpr std::size_t kCapacity = 15;

  /// Returns false when the buffer was full and the key was dropped.
  bool push(PcKey key);
  std::optional<PcKey> take();
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }

 private:
  std::deque<PcKey> keys_;
};

}  // namespace vxk::platform
