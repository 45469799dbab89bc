// The register-block call: the blocks loaded into the processor's registers
// of the installed machine, the interrupt raised, the registers stored back.

#include "vxk/interrupts.h"

#include "platform/current.h"
#include "platform/registers.h"

namespace vxk::mouse {

namespace {

// Flag bits that may be loaded on the way in: carry, parity, auxiliary
// carry, zero, sign, trap, direction and overflow.
constexpr std::uint16_t kLoadableFlags = 0x0FD5;
// A segment field that keeps its register as it was.
constexpr std::uint16_t kKeepSegment = 0xFFFF;

// The general registers and the flags, on which the blocks and the processor agree.
template <typename From, typename To>
void CopyGeneral(const From& from, To& to) {
  to.ax = from.ax;
  to.bx = from.bx;
  to.cx = from.cx;
  to.dx = from.dx;
  to.bp = from.bp;
  to.si = from.si;
  to.di = from.di;
  to.flags = from.flags;
}

bool ValidNumber(std::int16_t& number) {
  if (number < 0 || number > 255) {
    number = -1;
    return false;
  }
  return true;
}

// `in` is read whole before `out` is written, so they may be the same block.
template <typename Block>
void Call(std::int16_t& number, const Block& in, Block& out) {
  if (!ValidNumber(number)) return;
  platform::Machine& machine = platform::CurrentMachine();
  platform::CpuRegisters regs;
  CopyGeneral(in, regs);
  regs.flags &= kLoadableFlags;
  regs.ds = machine.ds();
  regs.es = machine.es();
  if constexpr (requires { in.ds; }) {
    if (in.ds != kKeepSegment) regs.ds = in.ds;
    if (in.es != kKeepSegment) regs.es = in.es;
  }
  machine.raiseInterrupt(static_cast<std::uint8_t>(number), regs);
  machine.setSegments(regs.ds, regs.es);
  CopyGeneral(regs, out);
  if constexpr (requires { out.ds; }) {
    out.ds = regs.ds;
    out.es = regs.es;
  }
}

}  // namespace

void CallInterrupt(std::int16_t& number, const RegBlock& in, RegBlock& out) {
  Call(number, in, out);
}

void CallInterruptX(std::int16_t& number, const RegBlockX& in, RegBlockX& out) {
  Call(number, in, out);
}

}  // namespace vxk::mouse
