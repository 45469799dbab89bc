#pragma once
// What the mouse routines keep for the whole run, and their one road to the
// driver: the shared register blocks and the register-block interrupt call.

#include <cstdint>
#include <optional>

#include "vxk/interrupts.h"
#include "vxk/pc_services.h"

namespace vxk::mouse::detail {

/// A buffer for driver snapshots in conventional memory; empty until the
/// first save into it.
struct StateBuffer {
  std::optional<std::uint16_t> segment;
};

struct MouseUnit {
  std::int16_t visible = 0;  // 1 while these routines have the cursor shown
  std::uint16_t latch = 0;   // buttons of the click in progress
  StateBuffer buffers[2];
  // Only the fields a driver function reads are set before a call; the rest
  // keep whatever the previous call left in them.
  RegBlock in, out;
  RegBlockX inX, outX;
};

/// The unit's state on the installed machine, fresh for each machine.
MouseUnit& Unit();

/// Calls `function` of the mouse driver with the shared plain blocks.
void CallDriver(MouseUnit& unit, MouseFunction function);
/// Calls `function` of the mouse driver with the shared extended blocks.
void CallDriverX(MouseUnit& unit, MouseFunction function);
/// Calls `function` of the operating system with `in` and `out`, `al` below
/// it in ax.
void CallDos(DosFunction function, std::uint8_t al, RegBlockX& in, RegBlockX& out);

}  // namespace vxk::mouse::detail
