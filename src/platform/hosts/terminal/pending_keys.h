#pragma once
// Keys decoded from the terminal that the PC's keyboard buffer has no room
// for yet. A paste arrives as thousands of keys in one read, but the BIOS
// buffer holds fifteen; the rest wait here, in order, and move over as the
// program reads keys and the buffer drains.

#include <cstddef>
#include <deque>

#include "platform/keyboard.h"
#include "platform/pc_types.h"

namespace vxk::platform::terminal {

class PendingKeys {
 public:
  /// Far more than any paste a user means: only a runaway stream of input
  /// reaches it, and its excess is dropped rather than kept without bound.
  static constexpr std::size_t kCapacity = 1 << 16;

  /// Queues `key` behind the others; false when the queue is full and the
  /// key was dropped.
  bool add(PcKey key);
  /// Moves waiting keys, oldest first, into `buffer` while it takes them.
  /// Returns how many moved.
  std::size_t deliver(KeyboardBuffer& buffer);

  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  void clear() { keys_.clear(); }

 private:
  std::deque<PcKey> keys_;
};

}  // namespace vxk::platform::terminal
