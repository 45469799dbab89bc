#include "mouse/mouse_unit.h"

#include "platform/current.h"
#include "platform/interrupts.h"

namespace vxk::mouse::detail {

namespace {
constexpr std::int16_t kMouseInterrupt = 0x33;
constexpr std::int16_t kDosInterrupt = 0x21;
}  // namespace

MouseUnit& Unit() {
  return platform::PerMachine<MouseUnit>();
}

void CallDriver(MouseUnit& unit) {
  std::int16_t number = kMouseInterrupt;
  platform::CallInterrupt(number, unit.in, unit.out);
}

void CallDriverX(MouseUnit& unit) {
  std::int16_t number = kMouseInterrupt;
  platform::CallInterruptX(number, unit.inX, unit.outX);
}

void CallDosX(MouseUnit& unit) {
  std::int16_t number = kDosInterrupt;
  platform::CallInterruptX(number, unit.inX, unit.outX);
}

}  // namespace vxk::mouse::detail
