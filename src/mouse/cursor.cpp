// MouseVisible and MouseCursor: whether and how the mouse cursor shows.

#include "mouse/mouse.h"
#include "mouse/mouse_unit.h"
#include "screen/program.h"

namespace vxk::mouse {

void MouseVisible(std::int16_t state) {
  screen::ModuleScope scope(screen::kVxMouse);
  auto& unit = detail::Unit();
  // The driver counts shows and hides; issuing each only on a change keeps
  // one MouseVisible(1) enough to show the cursor again.
  if (state == 1 && unit.visible == 0) {
    detail::CallDriver(unit, MouseFunction::ShowCursor);
    unit.visible = 1;
  } else if (state == 0 && unit.visible == 1) {
    detail::CallDriver(unit, MouseFunction::HideCursor);
    unit.visible = 0;
  }
}

void MouseCursor(std::int16_t foreground, std::int16_t background, std::int16_t character) {
  screen::ModuleScope scope(screen::kVxMouse);
  if (background > 7 || foreground > 15 || character > 255) return;
  auto& unit = detail::Unit();
  unit.in.bx = 0;  // the software text cursor
  unit.in.cx = 0;  // screen mask 0: nothing of the cell underneath shows through
  unit.in.dx = static_cast<std::uint16_t>(background * 4096 + foreground * 256 + character);
  detail::CallDriver(unit, MouseFunction::TextCursorShape);
}

}  // namespace vxk::mouse
