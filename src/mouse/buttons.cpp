// MouseClick and MouseButtons: completed clicks, and the buttons held now.

#include "mouse/mouse.h"
#include "mouse/mouse_unit.h"
#include "screen/program.h"

namespace vxk::mouse {

namespace {

std::uint16_t ButtonsNow(detail::MouseUnit& unit) {
  detail::CallDriver(unit, MouseFunction::PositionAndButtons);
  return unit.out.bx;
}

void Report(std::uint16_t bits, std::int16_t& left, std::int16_t& middle, std::int16_t& right) {
  left = (bits & kLeftButton) ? 1 : 0;
  right = (bits & kRightButton) ? 1 : 0;
  middle = (bits & kMiddleButton) ? 1 : 0;
}

}  // namespace

void MouseClick(std::int16_t& left, std::int16_t& middle, std::int16_t& right) {
  screen::ModuleScope scope(screen::kVxMouse);
  left = middle = right = 0;
  auto& unit = detail::Unit();
  const std::uint16_t now = ButtonsNow(unit);
  if (now != 0) unit.latch = now;
  // Either a button is still down, or none has been since the last click.
  if (unit.latch == now) return;
  // Every button is up again: the click is made of those seen down last.
  Report(unit.latch, left, middle, right);
  unit.latch = 0;
}

void MouseButtons(std::int16_t& left, std::int16_t& middle, std::int16_t& right) {
  screen::ModuleScope scope(screen::kVxMouse);
  left = middle = right = 0;
  Report(ButtonsNow(detail::Unit()), left, middle, right);
}

}  // namespace vxk::mouse
