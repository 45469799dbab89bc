#include "platform/keyboard.h"

namespace vxk::platform {

bool KeyboardBuffer::push(PcKey key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(key);
  return true;
}

std::optional<PcKey> KeyboardBuffer::take() {
  if (keys_.empty()) return std::nullopt;
  PcKey key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace vxk::platform
