#pragma once
// VXMOUSE: the register blocks and the software-interrupt call through which
// the mouse routines reach the mouse driver, and through which a program
// may call the driver, the operating system or the video firmware itself.
// vxk/pc_services.h names the interrupts and their functions.

#include <cstdint>

namespace vxk::mouse {

/// The processor registers a call loads and gets back: ax, bx, cx, dx, bp,
/// si, di, flags, in this order. ah and al are the high and low bytes of ax
/// (RegisterWord in vxk/pc_services.h joins them), and so on.
struct RegBlock {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0;
  friend bool operator==(const RegBlock&, const RegBlock&) = default;
};

/// RegBlock followed by the segment registers ds and es, for the calls that
/// take or give an address as segment:offset.
struct RegBlockX {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0;
  std::uint16_t ds = 0, es = 0;
  friend bool operator==(const RegBlockX&, const RegBlockX&) = default;
};

/// Raises software interrupt `number` with the registers of `in` and stores
/// the registers that come back, flags included, into `out`. The flags are
/// loaded as in.flags AND 0FD5h (carry, parity, auxiliary carry, zero, sign,
/// trap, direction, overflow). A number outside 0-255 becomes -1 and nothing
/// else happens. `in` is never changed; it may be the same block as `out`.
void CallInterrupt(std::int16_t& number, const RegBlock& in, RegBlock& out);

/// As CallInterrupt, with ds and es; an in.ds or in.es of FFFFh keeps that
/// segment register as the previous call left it.
void CallInterruptX(std::int16_t& number, const RegBlockX& in, RegBlockX& out);

}  // namespace vxk::mouse
