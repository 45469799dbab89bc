// MouseStatus and MouseVersion: is there a driver, and which one.

#include "mouse/mouse.h"
#include "mouse/mouse_unit.h"
#include "mouse/version_text.h"
#include "screen/program.h"

namespace vxk::mouse {

using detail::Unit;

void MouseStatus(std::int16_t& present) {
  screen::ModuleScope scope(screen::Module::VxMouse);
  auto& unit = Unit();
  // The operating system's "get interrupt vector" for 33h: a segment of 0
  // means nothing has hooked it.
  unit.inX.ax = 0x3533;
  detail::CallDosX(unit);
  if (unit.outX.es == 0) {
    present = 0;
    return;
  }
  present = 1;
  unit.in.ax = 0x0020;  // enable driver
  detail::CallDriver(unit);
}

void MouseVersion(std::string& version) {
  screen::ModuleScope scope(screen::Module::VxMouse);
  auto& unit = Unit();
  unit.in.ax = 0x0024;
  detail::CallDriver(unit);
  version = screen::WithStringSpace([&] { return VersionText(unit.out.bx); });
}

}  // namespace vxk::mouse
