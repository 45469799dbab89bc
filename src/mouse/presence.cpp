// MouseStatus and MouseVersion: is there a driver, and which one.

#include "mouse/mouse.h"
#include "mouse/mouse_unit.h"
#include "mouse/version_text.h"
#include "screen/program.h"

namespace vxk::mouse {

using detail::Unit;

void MouseStatus(std::int16_t& present) {
  screen::ModuleScope scope(screen::kVxMouse);
  auto& unit = Unit();
  // A handler segment of 0 means nothing has hooked the driver's interrupt.
  detail::CallDos(DosFunction::GetInterruptVector, kMouseInterrupt, unit.inX, unit.outX);
  if (unit.outX.es == 0) {
    present = 0;
    return;
  }
  present = 1;
  detail::CallDriver(unit, MouseFunction::Enable);
}

void MouseVersion(std::string& version) {
  screen::ModuleScope scope(screen::kVxMouse);
  auto& unit = Unit();
  detail::CallDriver(unit, MouseFunction::Version);
  version = screen::WithStringSpace([&] { return VersionText(unit.out.bx); });
}

}  // namespace vxk::mouse
