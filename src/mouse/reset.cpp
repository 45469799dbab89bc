// MouseReset: resetting the driver, and saving or restoring its settings in
// the unit's two state buffers.

#include "mouse/mouse.h"
#include "mouse/mouse_unit.h"
#include "screen/program.h"

namespace vxk::mouse {

namespace {

using detail::MouseUnit;
using detail::StateBuffer;

// The snapshot starts at word 1 of its buffer.
constexpr std::uint16_t kSnapshotOffset = 2;

void Reset(MouseUnit& unit, MouseFunction function, std::int16_t& mode) {
  detail::CallDriver(unit, function);
  mode = static_cast<std::int16_t>(unit.out.bx);
  unit.visible = 0;
}

// The buffer's old block goes back to the operating system, which hands out
// a new one of `bytes`; running out of memory stops the program. These calls
// have blocks of their own: the shared ones keep what the driver calls left
// in them.
void Replace(StateBuffer& buffer, std::size_t bytes) {
  RegBlockX in, out;
  if (buffer.segment) {
    in.es = *buffer.segment;
    detail::CallDos(DosFunction::FreeMemory, 0, in, out);
    buffer.segment.reset();
  }
  in.bx = static_cast<std::uint16_t>((bytes + kParagraphBytes - 1) / kParagraphBytes);
  detail::CallDos(DosFunction::AllocateMemory, 0, in, out);
  if ((out.flags & kCarryFlag) != 0) screen::StopWithError("Out of memory");
  buffer.segment = out.ax;
}

// Re-creates the buffer with n + 2 words, n being the snapshot size in
// bytes, and has the driver save into it.
void Save(MouseUnit& unit, StateBuffer& buffer) {
  detail::CallDriver(unit, MouseFunction::StateSize);
  const std::size_t words = std::size_t{unit.out.bx} + 2;
  Replace(buffer, words * 2);

  unit.inX.es = *buffer.segment;
  unit.inX.dx = kSnapshotOffset;
  detail::CallDriverX(unit, MouseFunction::SaveState);
}

void Restore(MouseUnit& unit, const StateBuffer& buffer) {
  if (!buffer.segment) return;  // nothing was ever saved into it
  unit.inX.es = *buffer.segment;
  unit.inX.dx = kSnapshotOffset;
  detail::CallDriverX(unit, MouseFunction::RestoreState);
}

}  // namespace

void MouseReset(std::int16_t& mode) {
  screen::ModuleScope scope(screen::kVxMouse);
  auto& unit = detail::Unit();
  switch (mode) {
    case 0:
      Reset(unit, MouseFunction::Reset, mode);
      break;
    case 1:
      Reset(unit, MouseFunction::SoftwareReset, mode);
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
