#include "mouse/mouse_unit.h"

#include "platform/current.h"

namespace vxk::mouse::detail {

MouseUnit& Unit() {
  return platform::PerMachine<MouseUnit>();
}

void CallDriver(MouseUnit& unit, MouseFunction function) {
  unit.in.ax = AxFor(function);
  std::int16_t number = kMouseInterrupt;
  CallInterrupt(number, unit.in, unit.out);
}

void CallDriverX(MouseUnit& unit, MouseFunction function) {
  unit.inX.ax = AxFor(function);
  std::int16_t number = kMouseInterrupt;
  CallInterruptX(number, unit.inX, unit.outX);
}

void CallDos(DosFunction function, std::uint8_t al, RegBlockX& in, RegBlockX& out) {
  in.ax = AxFor(function, al);
  std::int16_t number = kDosInterrupt;
  CallInterruptX(number, in, out);
}

}  // namespace vxk::mouse::detail
