#include "platform/mouse_driver.h"

namespace vxk::platform {

MouseDriver::MouseDriver(ConventionalMemory& memory) : memory_(memory) { reset(); }

void MouseDriver::reset() {
  // TODO: all the defaults of a reset.
  cursorLevel_ = -1;
}

void MouseDriver::handle(CpuRegisters& regs) {
  if (regs.ax < 0x25) ++calls_[regs.ax];
  // TODO: the functions of the driver interface.
}

void MouseDriver::pointerMovedToCell(int, int) {}
void MouseDriver::buttonsChanged(std::uint16_t) {}
MouseDriver::CursorOverlay MouseDriver::overlay() const { return {}; }
bool MouseDriver::cursorShown() const { return cursorLevel_ == 0 && !hiddenByExclusion_; }
void MouseDriver::clampToLimits() {}
void MouseDriver::noteMovement() {}

std::uint32_t MouseDriver::callCount(std::uint16_t function) const {
  return function < 0x25 ? calls_[function] : 0;
}

std::uint32_t MouseDriver::totalCalls() const {
  std::uint32_t total = 0;
  for (auto n : calls_) total += n;
  return total;
}

}  // namespace vxk::platform
