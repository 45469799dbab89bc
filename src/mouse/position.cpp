// MousePosition, MouseLocate, MouseLimits and MouseExclude: where the cursor
// is, where it goes, where it may go and where it must not show.

#include "mouse/coordinates.h"
#include "mouse/mouse.h"
#include "mouse/mouse_unit.h"
#include "screen/program.h"

namespace vxk::mouse {

namespace {
std::uint16_t Register(std::int16_t value) {
  return static_cast<std::uint16_t>(value);
}
}  // namespace

void MousePosition(std::int16_t& row, std::int16_t& column, std::int16_t text) {
  screen::ModuleScope scope(screen::kVxMouse);
  auto& unit = detail::Unit();
  detail::CallDriver(unit, MouseFunction::PositionAndButtons);
  const auto x = static_cast<std::int16_t>(unit.out.cx);
  const auto y = static_cast<std::int16_t>(unit.out.dx);
  row = text != 0 ? PixelToText(y) : y;
  column = text != 0 ? PixelToText(x) : x;
}

void MouseLocate(std::int16_t row, std::int16_t column, std::int16_t text) {
  screen::ModuleScope scope(screen::kVxMouse);
  if (text != 0) {
    if (row < 1 || column < 1) return;
    row = TextToPixel(row);
    column = TextToPixel(column);
  }
  auto& unit = detail::Unit();
  unit.in.cx = Register(column);
  unit.in.dx = Register(row);
  detail::CallDriver(unit, MouseFunction::MoveCursor);
}

void MouseLimits(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                 std::int16_t text) {
  screen::ModuleScope scope(screen::kVxMouse);
  Rectangle area{top, left, bottom, right};
  if (!ToDriverPixels(area, text)) return;
  auto& unit = detail::Unit();
  // The vertical range first.
  unit.in.cx = Register(area.top);
  unit.in.dx = Register(area.bottom);
  detail::CallDriver(unit, MouseFunction::VerticalLimits);
  unit.in.cx = Register(area.left);
  unit.in.dx = Register(area.right);
  detail::CallDriver(unit, MouseFunction::HorizontalLimits);
}

void MouseExclude(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                  std::int16_t text) {
  screen::ModuleScope scope(screen::kVxMouse);
  Rectangle area{top, left, bottom, right};
  if (!ToDriverPixels(area, text)) return;
  auto& unit = detail::Unit();
  unit.in.cx = Register(area.left);
  unit.in.dx = Register(area.top);
  unit.in.si = Register(area.right);
  unit.in.di = Register(area.bottom);
  detail::CallDriver(unit, MouseFunction::ExclusionArea);
  // The driver may hide the cursor now; only a show brings it back, so the
  // next MouseVisible(1) must issue one.
  unit.visible = 0;
}

}  // namespace vxk::mouse
