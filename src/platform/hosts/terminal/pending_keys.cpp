#include "platform/hosts/terminal/pending_keys.h"

namespace vxk::platform::terminal {

bool PendingKeys::add(PcKey key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(key);
  return true;
}

std::size_t PendingKeys::deliver(KeyboardBuffer& buffer) {
  std::size_t moved = 0;
  while (!keys_.empty() && buffer.push(keys_.front())) {
    keys_.pop_front();
    ++moved;
  }
  return moved;
}

}  // namespace vxk::platform::terminal
