// MouseReset: resetting the driver, and saving or restoring its settings in
// the unit's two state buffers.

#include "mouse/mouse.h"
#include "mouse/mouse_unit.h"
#include "platform/current.h"
#include "screen/program.h"

namespace vxk::mouse {

namespace {

using detail::MouseUnit;
using detail::StateBuffer;

// The snapshot starts at word 1 of its buffer.
constexpr std::uint16_t kSnapshotOffset = 2;

void Reset(MouseUnit& unit, std::uint16_t function, std::int16_t& mode) {
  unit.in.ax = function;
  detail::CallDriver(unit);
  mode = static_cast<std::int16_t>(unit.out.bx);
  unit.visible = 0;
}

// Re-creates the buffer with n + 2 words, n being the snapshot size in
// bytes, and has the driver save into it.
void Save(MouseUnit& unit, StateBuffer& buffer) {
  unit.in.ax = 0x0015;
  detail::CallDriver(unit);
  const std::size_t words = std::size_t{unit.out.bx} + 2;

  auto& memory = platform::CurrentMachine().memory();
  if (buffer.segment) memory.release(*buffer.segment);
  buffer.segment = memory.allocate(words * 2);
  if (!buffer.segment) screen::StopWithError("Out of memory");

  unit.inX.ax = 0x0016;
  unit.inX.es = *buffer.segment;
  unit.inX.dx = kSnapshotOffset;
  detail::CallDriverX(unit);
}

void Restore(MouseUnit& unit, const StateBuffer& buffer) {
  if (!buffer.segment) return;  // nothing was ever saved into it
  unit.inX.ax = 0x0017;
  unit.inX.es = *buffer.segment;
  unit.inX.dx = kSnapshotOffset;
  detail::CallDriverX(unit);
}

}  // namespace

void MouseReset(std::int16_t& mode) {
  screen::ModuleScope scope(screen::Module::VxMouse);
  auto& unit = detail::Unit();
  switch (mode) {
    case 0:
      Reset(unit, 0x0000, mode);
      break;
    case 1:
      Reset(unit, 0x0021, mode);
      break;
    case 2:
      Save(unit, unit.buffers[0]);
      break;
    case 3:
      Restore(unit, unit.buffers[0]);
      break;
    case 4:
      Save(unit, unit.buffers[1]);
      break;
    case 5:
      Restore(unit, unit.buffers[1]);
      break;
    default:
      break;
  }
}

}  // namespace vxk::mouse
