#include "platform/interrupts.h"

#include "platform/current.h"

namespace vxk::platform {

namespace {

// Loads the processor registers from a block, raises the interrupt and
// returns what the handler left in them.
template <typename Block>
CpuRegisters Raise(Machine& machine, std::uint8_t number, const Block& in, bool loadSegments) {
  CpuRegisters regs;
  regs.ax = in.ax;
  regs.bx = in.bx;
  regs.cx = in.cx;
  regs.dx = in.dx;
  regs.bp = in.bp;
  regs.si = in.si;
  regs.di = in.di;
  regs.flags = in.flags & kLoadableFlags;
  regs.ds = machine.ds();
  regs.es = machine.es();
  if constexpr (requires { in.ds; }) {
    if (loadSegments) {
      if (in.ds != 0xFFFF) regs.ds = in.ds;
      if (in.es != 0xFFFF) regs.es = in.es;
    }
  }
  machine.raiseInterrupt(number, regs);
  machine.setSegments(regs.ds, regs.es);
  return regs;
}

template <typename Block>
void StoreGeneral(const CpuRegisters& regs, Block& out) {
  out.ax = regs.ax;
  out.bx = regs.bx;
  out.cx = regs.cx;
  out.dx = regs.dx;
  out.bp = regs.bp;
  out.si = regs.si;
  out.di = regs.di;
  out.flags = regs.flags;
}

bool ValidNumber(std::int16_t& number) {
  if (number < 0 || number > 255) {
    number = -1;
    return false;
  }
  return true;
}

}  // namespace

void CallInterrupt(std::int16_t& number, const RegBlock& in, RegBlock& out) {
  if (!ValidNumber(number)) return;
  const RegBlock copy = in;  // `in` and `out` may be the same block
  const CpuRegisters regs = Raise(CurrentMachine(), static_cast<std::uint8_t>(number), copy, false);
  StoreGeneral(regs, out);
}

void CallInterruptX(std::int16_t& number, const RegBlockX& in, RegBlockX& out) {
  if (!ValidNumber(number)) return;
  const RegBlockX copy = in;
  const CpuRegisters regs = Raise(CurrentMachine(), static_cast<std::uint8_t>(number), copy, true);
  StoreGeneral(regs, out);
  out.ds = regs.ds;
  out.es = regs.es;
}

}  // namespace vxk::platform
